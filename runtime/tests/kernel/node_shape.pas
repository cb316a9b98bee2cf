{ Compile-only: runtime calls in the forms node code writes them, in a unit with the uses
  clause of a generated node unit (nothing here runs). }
unit node_shape;
interface 
uses basetys,PRU,KERNSIM,DISTLIB,optpane,DLGIO,FLEXVEC,plotkit,chartwin,graphics,
memoview,Dialogs
;
var _i,_j: integer;
procedure SHAPE(ino:integer);
implementation
procedure SHAPE(ino:integer);
var icopy: integer;
VAR WAIT, X: REAL; K: INTEGER; L: LONGINT; S: STR80; D: DOUBLE; F: TEXT;
V: ARRAY[1..10] OF REAL; IV: ARRAY[1..10] OF INTEGER;
_le_T: record F: array[1..11] of char end; T: record F: ^_lsr end;
begin 
new(_p3);gt:=time;use:=1;et:=time; new(_px);_px^.r:=3;_px^.pas:=nil;
_px^.number:=1; _px^.nor:=_nno[1];
NUMBER:=1; NODE:=_px^.nor; _px^.b:=_p3;
begin IT := EXPO(10,1);_afel(_n,ino,evp,blck[_n],it+time);end;
begin NT := time+UNIF(1,2,3);_afel(_n,ino,evp,blck[_n],nt);end;
_afel(2,1,evp,blck[2],time+ 5, 7);
X := BIN(3,0.5,1)+ERLG(2,2,1)+GAUSS(0,1,1)+NORM(0,1,2)+UNIFI(1,3,1)+BETA(1,2,1)
 +GAMMA(1,2,1)+LOGNORM(1,1,1)+WEIBULL(1,1,1)+TRIA(1,2,3,1)+BER(0.5,1)+POISSON(3,1)
 +RND(2)+MAX(1,2)+MIN(1,2)+MODUL(5,3)+MINI(1,2)+MAXI(1,2);
_upvr(_px^.r,_px^.b);_agr(1,_px,'l');_copy(_px,2,'A',_ll[2]);
_px:=_fl[1];_exlx(_px,1);_extr(_px,1);
_uprv(_px^.r,_px^.b); PMESS:=_px;
_exal(_px);_pu:=_ll[1]; _exalo(_pu); _uprvo(_or,_ob);O_PMESS:=_pu;
O_PMESS:=_px^;
_pu:=_fl[1];_bs:=true; _pa:=nil; while (_pu<>nil) and _bs do 
begin _exalo(_pu); _uprvo(_or,_ob);O_PMESS:=_pu;
if PRIO>=O_PRIO then begin _pa:=_pu;_pu:=_pu^.p end else _bs:=false end;
if _pu=nil then _agr(1,_px,'l') else _inter(1,_px,_pa,_pu); _acc:=false;
_tran(true,1,2,'A',_px,_ll[2]);
_sort(1,PRIO,O_PRIO,'A'); _sort(1,TAG,O_TAG,'D');
begin _ac1:=_acc; sync:=false;_pu:=_fl[1];
while(_l^[1]>=2) and (_pu<>nil) do begin 
_sinc(maxint,1); _sf:=true;
if _ks >=2 then begin _pc:=_fs; _sf:=false;_bs:=false;sync:=true;
_aas:=true; _plas:=_pc^.p1;
while _pc<>nil do begin _pu:=_pc^.p1;_acc:=true;
_exal(_pu); _uprv(_pu^.r,_pu^.b);
_as:=_pc; _pc:=_pc^.p2; dispose(_as); end end;
if _sf then _pu:=_pu^.p else _pu:=_fl[1] end; end;
extfel(2,-1,0,0); extfel(_N1,O_XT,INO,0); putfel('A',2,1,2,3);
BLOCK(2,blck[2]); DEBLOCK(2,blck[2]); DISFEL; STAT; MENU; CLRSTAT; REPLIC;
if VOIDFEL then _es:=true;
_rkf(1,1); _eul(1,1); _rk4(1,1);
for _jc:=1 to 2 do K := _[1] + _l^[1] + _lm^[1] + _en^[1];
X := _lp^[1]+_de^[1]+_tl^[1]+_tpp^[1]+_dp^[1];
TAB(WAIT,1);
_insr(X,INPUT,false,8,2,' Mean'); _insd(D,INPUT,false,8,2,'d');
_insi(K,INPUT,false,5,'Enter'); _insl(L,F,true,5,'l'); _inss(S,INPUT,false,1,'s');
_resr(X,_ars,false,8,2,' Mean'); _resr(X,OUTF,_bf,-1,-1,'Mean');
_resi(K,_ars,false,-1,'k'); _resi(L,F,true,4,'l'); _ress(S,10,'s');
_par:=addr(V); _rear(_par,_ars,false,-1,-1,1,10,'Result'); _inar(_par,INPUT,false,-1,-1,1,3,'v');
_pai:=addr(IV); _reai(_pai,_ars,false,5,1,3,'r'); _inai(_pai,INPUT,false,5,1,3,'r');
with _Grafico[1] do
begin _tmig:=0; _tmag:=100;
if (time>=_tmig) and (time<=_tmag) then begin _x[1]:=time;_fgr1[1]:=8;_fgr2[1]:=2;
_nomv[1]:='TIME'; _minv[1]:=0; _maxv[1]:=_tmag; colv[1]:=RED;
_x[2]:=X; _nomv[2]:='X'; _minv[2]:=0; _maxv[2]:=10; colv[2]:=LIGHTBLUE;
_tg:='T';nv:=2;col:=WHITE;_titul:=TITLE; _graph; end end;
dlgio._WinMensaje('Pause'); dlgio._WinMensaje('Report'); _bf:=true;
assign(outf,_outf); rewrite(outf); closeFile(outf); VerArchivoReporte(_outf);
begin assign(_ardbase,'T.dbf'); _leerenc(_ardbase); getmem(T.F,12); _lonreg:=12;
for _i1:=1 to 2 do begin blockread(_ardbase,_le_T,_lonreg,_resu);
val(_le_T.F,T.F^[_i1],_k); end; closeFile(_ardbase) end;
begin assign(_ardbase ,'T.dbf'); reset(_ardbase ,1); assign(_ardbaseu,'U.dbf');
reset(_ardbaseu,1); _copystdb; str(T.F^[1]:8:2,_stau);
for _j:=1 to 11 do _le_T.F[_j]:=_stau[_j]; freemem(T.F,12); end;
gettime(_hoi,_mii,_sei,_dei); getdate(_hoi,_mii,_sei,_dei); delay(1); sound(1); nosound;
clrscr; gotoxy(1,1); outtextxy(1,1,'x'); closegraph; X := wherex + wherey;
if keypressed then S := readkey;
K := MAXINTEGER; K := MAXWORD; X := MAXREAL; rn[1] := 5; writeln(_ars, title);
if _bt then writeln(_ftra,'x'); _error('x'); dlgio._WarningDlg('w');
if _sta then begin xt:=time+stay;_afel(1,ino,evp,blck[1],time+stay) end else xt:=-1; 
_elim(_px^.r,_px^.b,_px);
end;
end.
