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
 

type _pfr1=^_f1;_f1=record gt,use,et,xt:real;
 end; var _p1,_po1:_pfr1;
type _pfr2=^_f2;_f2=record gt,use,et,xt:real;
 end; var _p2,_po2:_pfr2;
type _pfr3=^_f3;_f3=record gt,use,et,xt:real;
 end; var _p3,_po3:_pfr3;
type _pfrg=^_fg;_fg=record gt,use,et,xt:real;end;
var _fl,_ll:array[1..8] of _pl; 
type _lsr=array[1..8] of real; _lsi=array[1..8] of longint;
_plsr=^_lsr; _plsi=^_lsi; var _l,_lm,_en:_plsi;
_la,_lp,_l2,_hc,_tl,_tp,_tw,_tp2,_tw2,_tpp,_mtp,_de,_dp:_plsr;
const nlist:integer=8;

type _arrv=array[1..1] of real; _arrm=array[1..6,1..1] of real;
var _y:_arrv absolute IT;
const _ou:array[1..1] of record nom:_st80;ind,el,il:integer end=(
(nom:'H';ind:1;el:1;il:1));
_n_es:integer=0;
var _nulle:array[1..1] of integer;
var _tmps:array[1..1] of real;_t2ps:array[1..1] of real;
_txps:array[1..1] of real;_tips:array[1..1] of real;
const _n_list:integer=8;
const _ov:array[1..1] of record nom:_st80;ind:integer end=(
(nom:'H';ind:1));_n_ves:integer=0; _n_vest:integer=0;
var _sv,_s2v,_hv,_lv,_hcv,_svv,_s2vv,_sva:array[1..1] of real;
_nvv:array[1..1] of integer;
var _vas,_t2:array[1..1] of real;

var blck:array[1..6] of boolean;
const _tnl: array[1..8] of string[15] =('IL_WAIT 1 ','EL_WAIT 1 '
,'EL_PICK 1 ','EL_PICK 2 ','EL_PICK 1 ','EL_PICK 2 ','EL_PICK 3 '
,'EL_DONE 1 ');
const _nno:array[1..6] of string[12]=('SRCA','SRCB','SRCC','WAIT','PICK',
'DONE');
const _tipnod:array[1..6] of char=('I','I','I','L','D','E');
const _numel:array[1..6] of integer=(0,0,0,2,1,8);
const _mulno:array[1..6] of integer=(2,3,1,1,1,1);
const _meld:array[1..1,1..7] of integer=
( (6, 3, 5, 1, 0, 0, 0 ));
const _n_fv:array[1..1] of _st80=('_VFA');
const _n_ft:array[1..1] of _st80=('_TFA');
var _k1,_k2,_k3,_k4,_k5,_k6,_k7,_k8,_k9,_k10,_k11,_k12,_k13,_k14,_k15,_k16
