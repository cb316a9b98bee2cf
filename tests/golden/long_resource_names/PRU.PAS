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
type _pfr5=^_f5;_f5=record gt,use,et,xt:real;
 end; var _p5,_po5:_pfr5;
type _pfrg=^_fg;_fg=record gt,use,et,xt:real;end;
var _fl,_ll:array[1..11] of _pl; 
type _lsr=array[1..11] of real; _lsi=array[1..11] of longint;
_plsr=^_lsr; _plsi=^_lsi; var _l,_lm,_en:_plsi;
_la,_lp,_l2,_hc,_tl,_tp,_tw,_tp2,_tw2,_tpp,_mtp,_de,_dp:_plsr;
const nlist:integer=11;

type _arrv=array[1..1] of real; _arrm=array[1..6,1..1] of real;
var _y:_arrv absolute IT;
var m_CHECKOUTCOUNTERSERVICEX,f_CHECKOUTCOUNTERSERVICEX,
u_CHECKOUTCOUNTERSERVICEX:real;
var m_PACKINGSTATIONSERVICEXY,f_PACKINGSTATIONSERVICEXY,
u_PACKINGSTATIONSERVICEXY:array[1..2] of real;
const _ou:array[1..1] of record nom:_st80;ind,el,il:integer end=(
(nom:'H';ind:1;el:1;il:1));
_n_es:integer=0;
var _nulle:array[1..1] of integer;
var _tmps:array[1..1] of real;_t2ps:array[1..1] of real;
_txps:array[1..1] of real;_tips:array[1..1] of real;
const _n_list:integer=11;
const _ov:array[1..2] of record nom:_st80;ind:integer end=(
(nom:'U_CHECKOUTCOUNTERSERVICEX';ind:1),
(nom:'U_PACKINGSTATIONSERVICEXY';ind:2));
_n_ves:integer=2; _n_vest:integer=3;

var _sv,_s2v,_hv,_lv,_hcv,_svv,_s2vv,_sva:array[1..3] of real;
_nvv:array[1..3] of integer;
var _vas,_t2:array[1..3] of real;

var blck:array[1..9] of boolean;
const _tnl: array[1..11] of string[15] =('IL_QUEUE 1 '
,'IL_CHECKOUTCOUNTERSER','IL_BUFFERS 1 ','IL_BUFFERS 2 '
,'IL_PACKINGSTATIONSERV','IL_PACKINGSTATIONSERV','EL_QUEUE 1 '
,'EL_LEAVE 1 ','EL_BUFFERS 1 ','EL_BUFFERS 2 ','EL_DONE 1 ');
const _nno:array[1..9] of string[12]=('ARRIVE','QUEUE',
'CHECKOUTCOUNTERSERVICEX','LEAVE','FEED','BUFFERS',
'PACKINGSTATIONSERVICEXY','DONE','RESET');
const _tipnod:array[1..9] of char=('I','L','R','E','I','L','R','E','A');
const _numel:array[1..9] of integer=(0,7,1,8,0,9,3,11,0);
const _mulno:array[1..9] of integer=(1,1,1,1,1,2,2,1,1);
const _meld:array[1..1,1..1] of integer=((0));
const _n_fv:array[1..1] of _st80=('_VFA');
const _n_ft:array[1..1] of _st80=('_TFA');
var _k1,_k2,_k3,_k4,_k5,_k6,_k7,_k8,_k9,_k10,_k11,_k12,_k13,_k14,_k15,_k16
,_k17,_k18,_k19,_k20:integer;
const _itmx=1;_n_tab=1;
var _fr:array[1..20,1..50] of integer;
_df:array[1..20,1..3] of real;
var _NUME1,_NUME5:integer;
const _ore:array[1..1] of integer=(1);

implementation
uses kernsim;
function _fec(time:real;_m:integer):real; 
begin 

end;
 
procedure _upvr(_ni:word;_s:pointer);var _j:integer;begin case _ni of
  1:begin _p1:=_s; _p1^.gt:=gt; _p1^.use:=use;
_p1^.et:=et; _p1^.xt:=xt;end;
  5:begin _p5:=_s; _p5^.gt:=gt; _p5^.use:=use;
_p5^.et:=et; _p5^.xt:=xt;end;end end;
procedure _uprv(_ni:word;_s:pointer);var _j:integer;begin case _ni of
  1:begin _p1:=_s; gt:=_p1^.gt; use:=_p1^.use;
et:=_p1^.et; xt:=_p1^.xt;end;
  5:begin _p5:=_s; gt:=_p5^.gt; use:=_p5^.use;
et:=_p5^.et; xt:=_p5^.xt;end;end end;
procedure _upvro(_ni:word;_s:pointer);var _j:integer;begin case _ni of
1:begin _p1:=_s; _p1^.gt:=o_gt; _p1^.use:=o_use;
_p1^.et:=o_et; _p1^.xt:=o_xt;end;
5:begin _p5:=_s; _p5^.gt:=o_gt; _p5^.use:=o_use;
_p5^.et:=o_et; _p5^.xt:=o_xt;end;end end;
procedure _uprvo(_ni:word;_s:pointer);var _j:integer;begin case _ni of
1:begin _p1:=_s; o_gt:=_p1^.gt; o_use:=_p1^.use;
o_et:=_p1^.et; o_xt:=_p1^.xt;end;
5:begin _p5:=_s; o_gt:=_p5^.gt; o_use:=_p5^.use;
o_et:=_p5^.et; o_xt:=_p5^.xt;end;end end;
procedure _elim(r:word;b:pointer;_pe:_pl); begin 
if _bt then begin writeln(_ftra,'DELETED MESS# ',_PX^.NUMBER:5,
'  GENERATED IN ',_PX^.NOR:12,' AT ',GT:9:3); if _bftr 
 then writeln(_ftra,'DELETED MESS# ',_PX^.NUMBER:5,
'  GENERATED IN ',_PX^.NOR:12,' AT ',GT:9:3) end;
case r of 
1:begin _p1:=b; _gt:=_p1^.gt; dispose(_p1); dispose(_pe) end;
5:begin _p5:=b; _gt:=_p5^.gt; dispose(_p5); dispose(_pe) end;
end;
end;
procedure _newr(r:integer; var b:pointer); begin case r of 
1:begin new(_p1); b:=_p1;  end;
5:begin new(_p5); b:=_p5;  end;
end; _upvr(r,b) end;

procedure _inieli; begin  
new(_l);new(_lm);new(_en);new(_la);new(_lp);new(_l2);new(_hc);
new(_tl);new(_tp);new(_tw);new(_tp2);new(_tw2);new(_tpp);
new(_mtp);new(_de);new(_dp);
end;
procedure _com; var ino:integer;begin time:=0;_es:=false;_ff:=nil;evp:=0;
m_CHECKOUTCOUNTERSERVICEX:=1;
f_CHECKOUTCOUNTERSERVICEX:=m_CHECKOUTCOUNTERSERVICEX;
 u_CHECKOUTCOUNTERSERVICEX:=0.0;for ino:=1 to 2 do begin 
m_PACKINGSTATIONSERVICEXY[ino]:=1;
f_PACKINGSTATIONSERVICEXY[ino]:=m_PACKINGSTATIONSERVICEXY[ino];
 u_PACKINGSTATIONSERVICEXY[ino]:=0.0;end;
end;
procedure _aesva; var _ki:integer;  begin 
_vas[1]:=U_CHECKOUTCOUNTERSERVICEX ;
for _ki:=1 to 2 do begin _vas[2+_ki-1]:=U_PACKINGSTATIONSERVICEXY[_ki];
end;
end;
procedure _prsta(I:INTEGER;V:REAL);begin _sv[I]:=_sv[I]+V*(time-_hcv[I]);
_s2v[I]:=_s2v[I]+V*V*(time-_hcv[I]);end;
procedure _prstp(I:INTEGER;V:REAL); begin if V > _hv[I] then _hv[I]:=V;
if V < _lv[I] then _lv[I]:=V; _hcv[I]:=time; _svv[I]:=_svv[I]+V;_sva[I]:=V;
_s2vv[I]:=_s2vv[I]+V*V;_nvv[I]:=_nvv[I]+1;end;
 

procedure clrstat; var _i,_j,_ino: integer; begin _tces:=time;
for _j:=1 to 11 do begin 
_lm^[_j]:=0;_en^[_j]:=0;
_la^[_j]:=0;_lp^[_j]:=0;_l2^[_j]:=0;_hc^[_j]:=_tces;_tl^[_j]:=0.0;
_tp^[_j]:=0.0;_tpp^[_j]:=0.0;_tp2^[_j]:=0.0;_mtp^[_j]:=0.0;
end;
for _ino:=1 to 9 do blck[_ino]:=false; 
for _ino:=1 to 3 do begin _sv[_ino]:=0.;_s2v[_ino]:=0;_nvv[_ino]:=0;
_svv[_ino]:=0.0;_s2vv[_ino]:=0.0;_sva[_ino]:=0.0;
_hv[_ino]:=-1.7e37;_lv[_ino]:=1.7e37;_hcv[_ino]:=_tces end;
for _i:=1 to _n_tab do for _j:=1 to _itmx do _fr[_i,_j]:=0;
_nuno:=9;
end;
procedure _pexp; begin dlgio._WarningDlg('No experiments defined') end;

procedure _init; var _i,_j:integer; 
begin 
gettime(_hoi,_mii,_sei,_dei); 
for _j:=1 to 11 do begin 
_l^[_j]:=0;_fl[_j]:=nil;_ll[_j]:=nil end;
CreaGraficos;
randseed:=29999; 
 _bt:=false; 
eabs:=0.00001; erel:=0.0001;
if _rep then nrep:=nrep+1;
 

  TSIM := 1000; 
  
begin m_CHECKOUTCOUNTERSERVICEX := 2; 
f_CHECKOUTCOUNTERSERVICEX:=m_CHECKOUTCOUNTERSERVICEX; 
u_CHECKOUTCOUNTERSERVICEX:=0.0; end ;
 
  
begin m_PACKINGSTATIONSERVICEXY[2] := 2; 
f_PACKINGSTATIONSERVICEXY[2]:=m_PACKINGSTATIONSERVICEXY[2]; 
u_PACKINGSTATIONSERVICEXY[2]:=0.0; end ;
 
  _afel(1,1,evp,blck[1],time+ 0);
 
  _afel(5,1,evp,blck[5],time+ 0);
 
  _afel(9,1,evp,blck[9],time+ 500);
 

      
 _NUME1:=0;  _NUME5:=0; 
end;

 
function _cl; begin end;


end.
