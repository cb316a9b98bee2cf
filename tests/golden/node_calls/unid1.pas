
unit unid1;
interface 
uses basetys,PRU,KERNSIM,DISTLIB,optpane,DLGIO,FLEXVEC,plotkit,chartwin,graphics,
memoview,Dialogs
;
var _i,_j: integer;
procedure ARRIVE(ino:integer);
procedure QUEUE(ino:integer);
procedure DESK(ino:integer);
procedure LEAVE(ino:integer);
procedure TICK(ino:integer);
implementation
procedure ARRIVE(ino:integer);
var icopy: integer;
 

begin 
new(_p1);gt:=time;use:=1;et:=time; new(_px);_px^.r:=1;_px^.pas:=nil;
_nume1:=_nume1+1; _px^.number:=_nume1; _px^.nor:=_nno[1];
NUMBER:=_nume1; NODE:=_px^.nor;
_px^.b:=_p1;    
begin IT := EXPO(4,1);_afel(_n,ino,evp,blck[_n],it+time);end;
 
_upvr(_px^.r,_px^.b);_agr(5,_px,'l');end;
procedure QUEUE(ino:integer);
var icopy: integer;
 

begin 
_px:=_fl[4+ino];
 while _px<>nil do begin _extr(_px,4+ino);_uprv(_px^.r,_px^.b);_acc:=true;
_upvr(_px^.r,_px^.b);
if _acc then _agr(0+ino,_px,'l');_px:=_fl[4+ino] end; end;
procedure DESK(ino:integer);
var icopy: integer;
 

begin if (_n=3) and _ci1 and (ino=iev) then begin _fre:=true;
_px:=_fl[2+ino];_exlx(_px,2+ino);_extr(_px,2+ino);
_uprv(_px^.r,_px^.b); PMESS:=_px;_agr(7,_px,'l');
if _fre then begin 
if f_DESK[ino]<>MAXREAL then f_DESK[ino]:=f_DESK[ino]+use;
_prsta(0+ino,U_DESK[ino]);
if m_DESK[ino]<>MAXREAL then u_DESK[ino]:=u_DESK[ino]-use;
_prstp(0+ino,U_DESK[ino]);end end;
_px:=_fl[0+ino];
 while _px<>nil do begin 
_exal(_px);_uprv(_px^.r,_px^.b); PMESS:=_px; _acc:=true;_sta:=false;    
begin STAY := EXPO(6,1);_sta:=true; end;
 

if use>f_DESK[ino] then _acc:=false;if _acc then begin _extr(_px,0+ino);
if _sta then begin xt:=time+stay;
_afel(3,ino,evp,blck[3],time+stay) end else xt:=-1; _upvr(_px^.r,_px^.b);
_agr(2+ino,_px,'l');
if f_DESK[ino]<>MAXREAL then f_DESK[ino]:=f_DESK[ino]-use;
_prsta(0+ino,U_DESK[ino]);
if m_DESK[ino]<>MAXREAL then u_DESK[ino]:=u_DESK[ino]+use;
_prstp(0+ino,U_DESK[ino]);end;if _acc then _px:=_fl[0+ino] else 
 if f_DESK[ino]<>0.0 then _px:=_px^.p else _px:=nil;
end;end;
procedure LEAVE(ino:integer);
var icopy: integer;
 

begin 
_px:=_fl[7];
 while _px<>nil do begin 
_extr(_px,7);_uprv(_px^.r,_px^.b); PMESS:=_px;_elim(_px^.r,_px^.b,_px);
_px:=_fl[7] end; end;
procedure TICK(ino:integer);
var icopy: integer;
 

begin 
    N := N + 1; 

end;

end.
