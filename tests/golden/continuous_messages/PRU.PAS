unit pru;interface uses basetys,distlib,optpane,dlgio,flexvec,plotkit,Dialogs;
{$F+}
function _fec(time:real;_m:integer):real;
procedure _upvr(_ni:word;_s: pointer);
procedure _uprv(_ni:word;_s: pointer);
procedure _upvro(_ni:word;_s: pointer);
procedure _uprvo(_ni:word;_s: pointer);
procedure _elim(r:word; b:pointer;_pe:_pl);
procedure _newr(r:integer; var b:pointer);
procedure _com; procedure _inieli;  procedure _aesva; procedure _init;
procedure clrstat; procedure _pexp;
function _cl(_NSY:INTEGER):BOOLEAN;
procedure _prsta(I:INTEGER;V:REAL);procedure _prstp(I:INTEGER;V:REAL);
 
  VAR LEVEL, FLOW: REAL;

 
  
type _pfr7=^_f7;_f7=record gt,use,et,xt:real;LOAD:REAL
 end; var _p7,_po7:_pfr7;
LOAD,O_LOAD:REAL;

 

type _pfr4=^_f4;_f4=record gt,use,et,xt:real;
 end; var _p4,_po4:_pfr4;
type _pfrg=^_fg;_fg=record gt,use,et,xt:real;end;
var _fl,_ll:array[1..7] of _pl; 
type _lsr=array[1..7] of real; _lsi=array[1..7] of longint;
_plsr=^_lsr; _plsi=^_lsi; var _l,_lm,_en:_plsi;
_la,_lp,_l2,_hc,_tl,_tp,_tw,_tp2,_tw2,_tpp,_mtp,_de,_dp:_plsr;
const nlist:integer=7;

type _arrv=array[1..2] of real; _arrm=array[1..6,1..2] of real;
var _y:_arrv absolute LEVEL;
var dt_FILL,_tc_FILL:real;
_ac_FILL,_bi_FILL:boolean;
var dt_DRAIN,_tc_DRAIN:real;
_ac_DRAIN,_bi_DRAIN:boolean;
dt_PUMPS,_tc_PUMPS:array[1..3] of real;
var m_DESK,f_DESK,u_DESK:array[1..3] of real;
const _ou:array[1..1] of record nom:_st80;ind,el,il:integer end=(
(nom:'GONE';ind:1;el:7;il:-1));
_n_es:integer=1;
var _nulle:array[1..1] of integer;
var _tmps:array[1..1] of real;_t2ps:array[1..1] of real;
_txps:array[1..1] of real;_tips:array[1..1] of real;
const _n_list:integer=7;
const _ov:array[1..1] of record nom:_st80;ind:integer end=(
(nom:'U_DESK';ind:3));
_n_ves:integer=1; _n_vest:integer=3;

var _sv,_s2v,_hv,_lv,_hcv,_svv,_s2vv,_sva:array[1..3] of real;
_nvv:array[1..3] of integer;
var _vas,_t2:array[1..3] of real;

var blck:array[1..6] of boolean;
const _tnl: array[1..7] of string[15] =('IL_DESK 1 ','IL_DESK 2 '
,'IL_DESK 3 ','EL_DESK 1 ','EL_DESK 2 ','EL_DESK 3 ','EL_GONE 1 ');
const _nno:array[1..6] of string[12]=('FILL','DRAIN','PUMPS','ARRIVE',
'DESK','GONE');
const _tipnod:array[1..6] of char=('C','C','C','I','R','E');
const _numel:array[1..6] of integer=(0,0,0,0,4,7);
const _mulno:array[1..6] of integer=(1,1,3,1,3,1);
const _meld:array[1..1,1..1] of integer=((0));
const _n_fv:array[1..1] of _st80=('_VFA');
