
unit unid2;
interface 
uses basetys,PRU,KERNSIM,DISTLIB,optpane,DLGIO,FLEXVEC,plotkit,chartwin,graphics,
memoview,Dialogs
;
var _i,_j: integer;
procedure BUFFER(ino:integer);
procedure MACHINE(ino:integer);
implementation
procedure BUFFER(ino:integer);
var icopy: integer;
 

begin 
_px:=_fl[4+ino];
 while _px<>nil do begin _extr(_px,4+ino);_uprv(_px^.r,_px^.b);_acc:=true;
_upvr(_px^.r,_px^.b);
if _acc then _agr(0+ino,_px,'l');_px:=_fl[4+ino] end; end;
procedure MACHINE(ino:integer);
var icopy: integer;
 

begin if (_n=4) and _ci1 and (ino=iev) then begin _fre:=true;
_px:=_fl[2+ino];_exlx(_px,2+ino);_extr(_px,2+ino);
_uprv(_px^.r,_px^.b); PMESS:=_px;_agr(7,_px,'l');
if _fre then begin 
if f_MACHINE[ino]<>MAXREAL then f_MACHINE[ino]:=f_MACHINE[ino]+use;
_prsta(0+ino,U_MACHINE[ino]);
if m_MACHINE[ino]<>MAXREAL then u_MACHINE[ino]:=u_MACHINE[ino]-use;
_prstp(0+ino,U_MACHINE[ino]);end end;
_px:=_fl[0+ino];
 while _px<>nil do begin 
_exal(_px);_uprv(_px^.r,_px^.b); PMESS:=_px; _acc:=true;_sta:=false;    
begin STAY := EXPO(3,1);_sta:=true; end;
 

if use>f_MACHINE[ino] then _acc:=false;if _acc then begin 
_extr(_px,0+ino);
if _sta then begin xt:=time+stay;
_afel(4,ino,evp,blck[4],time+stay) end else xt:=-1; _upvr(_px^.r,_px^.b);
_agr(2+ino,_px,'l');
if f_MACHINE[ino]<>MAXREAL then f_MACHINE[ino]:=f_MACHINE[ino]-use;
_prsta(0+ino,U_MACHINE[ino]);
if m_MACHINE[ino]<>MAXREAL then u_MACHINE[ino]:=u_MACHINE[ino]+use;
_prstp(0+ino,U_MACHINE[ino]);end;if _acc then _px:=_fl[0+ino] else 
 if f_MACHINE[ino]<>0.0 then _px:=_px^.p else _px:=nil;
end;end;
end.
