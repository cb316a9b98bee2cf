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
 

  VAR W: REAL; B: ARRAY[1..3] OF INTEGER; 

 
  
 

type _pfr1=^_f1;_f1=record gt,use,et,xt:real;
 end; var _p1,_po1:_pfr1;
type _pfr4=^_f4;_f4=record gt,use,et,xt:real;
 end; var _p4,_po4:_pfr4;
type _pfrg=^_fg;_fg=record gt,use,et,xt:real;end;
var _fl,_ll:array[1..6] of _pl; 
type _lsr=array[1..6] of real; _lsi=array[1..6] of longint;
_plsr=^_lsr; _plsi=^_lsi; var _l,_lm,_en:_plsi;
_la,_lp,_l2,_hc,_tl,_tp,_tw,_tp2,_tw2,_tpp,_mtp,_de,_dp:_plsr;
const nlist:integer=6;

type _arrv=array[1..1] of real; _arrm=array[1..6,1..1] of real;
var _y:_arrv absolute IT;
var m_DESK,f_DESK,u_DESK:real;
const _ou:array[1..8] of record nom:_st80;ind,el,il:integer end=(
(nom:'ARRIVE';ind:1;el:-2;il:1),(nom:'QUEUE';ind:1;el:3;il:1),
(nom:'DESK';ind:1;el:1;il:2),(nom:'SIDE';ind:1;el:-2;il:2),
(nom:'CHOOSE';ind:1;el:-1;il:2),(nom:'DESK';ind:1;el:0;il:4),
(nom:'SIDE';ind:1;el:0;il:5),(nom:'LEAVE';ind:1;el:6;il:-1));
_n_es:integer=8;
var _nulle:array[1..2] of integer;
var _tmps:array[1..1] of real;_t2ps:array[1..1] of real;
_txps:array[1..1] of real;_tips:array[1..1] of real;
const _n_list:integer=6;
const _ov:array[1..3] of record nom:_st80;ind:integer end=(
(nom:'B';ind:3),(nom:'U_DESK';ind:1),(nom:'W';ind:1));
_n_ves:integer=3; _n_vest:integer=5;

var _sv,_s2v,_hv,_lv,_hcv,_svv,_s2vv,_sva:array[1..5] of real;
_nvv:array[1..5] of integer;
var _vas,_t2:array[1..5] of real;

var blck:array[1..6] of boolean;
const _tnl: array[1..6] of string[15] =('IL_QUEUE 1 ','IL_DESK 1 '
,'EL_QUEUE 1 ','EL_CHOOSE 1 ','EL_CHOOSE 1 ','EL_LEAVE 1 ');
const _nno:array[1..6] of string[12]=('ARRIVE','QUEUE','DESK','SIDE',
'CHOOSE','LEAVE');
const _tipnod:array[1..6] of char=('I','L','R','I','D','E');
const _numel:array[1..6] of integer=(0,3,1,0,1,6);
const _mulno:array[1..6] of integer=(1,1,1,1,1,1);
const _meld:array[1..1,1..3] of integer=
( (2, 4, 5 ));
const _n_fv:array[1..1] of _st80=('W');
const _n_ft:array[1..1] of _st80=('TW');
var _k1,_k2,_k3,_k4,_k5,_k6,_k7,_k8,_k9,_k10,_k11,_k12,_k13,_k14,_k15,_k16
