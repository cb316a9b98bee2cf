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
 
VAR Y:REAL;
TYPE LEVEL=(LOW,MEDIUM,HIGH);
VAR SQR,FORMAT,INC,DEC,SETLENGTH,EXIT,BREAK,CONTINUE,TRIM,INTTOSTR,CLOSE,FLUSH,PARAMSTR:INTEGER;
type _pfr3=^_f3;_f3=record gt,use,et,xt:real;
PRIO:REAL; TAG:STRING; end; var _p3,_po3:_pfr3;
PRIO,O_PRIO:REAL; TAG,O_TAG:STRING;
type _pfrg=^_fg;_fg=record gt,use,et,xt:real;end;
var _fl,_ll:array[1..3] of _pl; 
type _lsr=array[1..3] of real; _lsi=array[1..3] of longint;
_plsr=^_lsr; _plsi=^_lsi; var _l,_lm,_en:_plsi;
_la,_lp,_l2,_hc,_tl,_tp,_tw,_tp2,_tw2,_tpp,_mtp,_de,_dp:_plsr;
const nlist:integer=3;
type _arrv=array[1..1] of real; _arrm=array[1..6,1..1] of real;
var _y:_arrv absolute Y;
var dt_CTRL,_tc_CTRL:real;
_ac_CTRL,_bi_CTRL:boolean;
const _ou:array[1..1] of record nom:_st80;ind,el,il:integer end=(
(nom:'H';ind:1;el:1;il:1));
_n_es:integer=0;
var _nulle:array[1..1] of integer;
var _tmps:array[1..1] of real;_t2ps:array[1..1] of real;
_txps:array[1..1] of real;_tips:array[1..1] of real;const _n_list:integer=3;
const _ov:array[1..1] of record nom:_st80;ind:integer end=(
(nom:'H';ind:1));
_n_ves:integer=0; _n_vest:integer=0;
var _sv,_s2v,_hv,_lv,_hcv,_svv,_s2vv,_sva:array[1..1] of real;
_nvv:array[1..1] of integer;
var _vas,_t2:array[1..1] of real;
var blck:array[1..2] of boolean;
const _tnl: array[1..3] of string[15] =(
'IL_N1 1 ','EL_N2 1 ','EL_CTRL 1 ');
const _nno:array[1..2] of string[12]=(
'N1','CTRL');
const _tipnod:array[1..2] of char=
('O','C');
const _numel:array[1..2] of integer=
(0,0);
const _mulno:array[1..2] of integer=
(1,1);
const _meld:array[1..1,1..1] of integer=((0));
const _n_fv:array[1..1] of _st80=(
'WAIT');
const _n_ft:array[1..1] of _st80=(
'TW');
var
 _k1,_k2,_k3,_k4,_k5,_k6,_k7,_k8,_k9,_k10,_k11,_k12,_k13,_k14,_k15,_k16,
_k17,_k18,_k19,_k20:integer;
const _itmx=12;_n_tab=1;
var _fr:array[1..20,1..50] of integer;
_df:array[1..20,1..3] of real;
const _ore:array[1..1] of integer=(
1);
implementation
uses kernsim;
function _fec(time:real;_m:integer):real; 
begin 
case _m of
1:_fec:=(-Y);
end end;
 
procedure _upvr(_ni:word;_s:pointer);var _j:integer;begin case _ni of
  3:begin _p3:=_s; _p3^.gt:=gt; _p3^.use:=use;
_p3^.et:=et; _p3^.xt:=xt; _p3^.PRIO:=PRIO; _p3^.TAG:=TAG; end;end end;
procedure _uprv(_ni:word;_s:pointer);var _j:integer;begin case _ni of
  3:begin _p3:=_s; gt:=_p3^.gt; use:=_p3^.use;et:=_p3^.et; xt:=_p3^.xt;
PRIO:=_p3^.PRIO; TAG:=_p3^.TAG; end;
end end;
procedure _upvro(_ni:word;_s:pointer);var _j:integer;begin case _ni of
3:begin _p3:=_s; _p3^.gt:=o_gt; _p3^.use:=o_use;_p3^.et:=o_et; _p3^.xt:=o_xt;
_p3^.PRIO:=O_PRIO; _p3^.TAG:=O_TAG; end;end end;
procedure _uprvo(_ni:word;_s:pointer);var _j:integer;begin case _ni of
3:begin _p3:=_s; o_gt:=_p3^.gt; o_use:=_p3^.use;o_et:=_p3^.et; o_xt:=_p3^.xt;
O_PRIO:=_p3^.PRIO; O_TAG:=_p3^.TAG; end;end end;
procedure _elim(r:word;b:pointer;_pe:_pl); begin 
if _bt then begin writeln(_ftra,'DELETED MESS# ',_PX^.NUMBER:5,
'  GENERATED IN ',_PX^.NOR:12,' AT ',GT:9:3); if _bftr 
 then writeln(_ftra,'DELETED MESS# ',_PX^.NUMBER:5,
'  GENERATED IN ',_PX^.NOR:12,' AT ',GT:9:3) end;
case r of 
3:begin _p3:=b; _gt:=_p3^.gt; dispose(_p3); dispose(_pe) end;
end;
end;
procedure _newr(r:integer; var b:pointer); begin case r of 
3:begin new(_p3); b:=_p3;  end;
end; _upvr(r,b) end;
procedure _inieli; begin  
new(_l);new(_lm);new(_en);new(_la);new(_lp);new(_l2);new(_hc);
new(_tl);new(_tp);new(_tw);new(_tp2);new(_tw2);new(_tpp);
new(_mtp);new(_de);new(_dp);
end;
procedure _com; var ino:integer;begin time:=0;_es:=false;_ff:=nil;evp:=0;
end;
procedure _aesva; var _ki:integer;  begin end;
procedure _prsta(I:INTEGER;V:REAL);begin _sv[I]:=_sv[I]+V*(time-_hcv[I]);
_s2v[I]:=_s2v[I]+V*V*(time-_hcv[I]);end;
procedure _prstp(I:INTEGER;V:REAL); begin if V > _hv[I] then _hv[I]:=V;
if V < _lv[I] then _lv[I]:=V; _hcv[I]:=time; _svv[I]:=_svv[I]+V;_sva[I]:=V;
_s2vv[I]:=_s2vv[I]+V*V;_nvv[I]:=_nvv[I]+1;end;
 
procedure stat; begin end;
procedure clrstat; var _i,_j,_ino: integer; begin _tces:=time;
for _j:=1 to 3 do begin 
_lm^[_j]:=0;_en^[_j]:=0;
_la^[_j]:=0;_lp^[_j]:=0;_l2^[_j]:=0;_hc^[_j]:=_tces;_tl^[_j]:=0.0;
_tp^[_j]:=0.0;_tpp^[_j]:=0.0;_tp2^[_j]:=0.0;_mtp^[_j]:=0.0;
end;
for _ino:=1 to 2 do blck[_ino]:=false; 
for _i:=1 to _n_tab do for _j:=1 to _itmx do _fr[_i,_j]:=0;
_nuno:=2;
end;
procedure _pexp; begin dlgio._WarningDlg('No experiments defined') end;
procedure _init; var _i,_j:integer; 
begin 
gettime(_hoi,_mii,_sei,_dei); 
for _j:=1 to 3 do begin 
_l^[_j]:=0;_fl[_j]:=nil;_ll[_j]:=nil end;
CreaGraficos;
randseed:=29999; 
 _bt:=false; 
eabs:=0.00001; erel:=0.0001;
if _rep then nrep:=nrep+1;
_df[1,1]:=0;_df[1,2]:=12;_df[1,3]:=1;
end;
 
function _cl; begin 
case _nsy of 
1:begin _cl:=(O_TAG=TAG) end;
end end;
end.
