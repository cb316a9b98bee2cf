
unit unid1;
interface 
uses basetys,PRU,KERNSIM,DISTLIB,optpane,DLGIO,FLEXVEC,plotkit,chartwin,graphics,
memoview,Dialogs
;
var _i,_j: integer;
procedure ARRIVE(ino:integer);
procedure QUEUE(ino:integer);
procedure SERVER(ino:integer);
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
begin IT := EXPO(10,1);_afel(_n,ino,evp,blck[_n],it+time);end;
 
_upvr(_px^.r,_px^.b);_agr(3,_px,'l');end;
procedure QUEUE(ino:integer);
var icopy: integer;
 

begin 
_px:=_fl[3];
 while _px<>nil do begin _extr(_px,3);_uprv(_px^.r,_px^.b);_acc:=true;
_upvr(_px^.r,_px^.b);
if _acc then _agr(1,_px,'l');_px:=_fl[3] end; end;
procedure SERVER(ino:integer);
var icopy: integer;
 

begin if (_n=3) and _ci1 and (ino=iev) then begin _fre:=true;
_px:=_fl[2];_exlx(_px,2);_extr(_px,2);
_uprv(_px^.r,_px^.b); PMESS:=_px;_agr(4,_px,'l');
if _fre then begin if f_SERVER<>MAXREAL then f_SERVER:=f_SERVER+use;
_prsta(1,U_SERVER);if m_SERVER<>MAXREAL then u_SERVER:=u_SERVER-use;
_prstp(1,U_SERVER);end end;
_px:=_fl[1];
 while _px<>nil do begin 
_exal(_px);_uprv(_px^.r,_px^.b); PMESS:=_px; _acc:=true;_sta:=false;    
begin STAY := EXPO(5,1);_sta:=true; end;
 

if use>f_SERVER then _acc:=false;if _acc then begin _extr(_px,1);
if _sta then begin xt:=time+stay;
_afel(3,ino,evp,blck[3],time+stay) end else xt:=-1; _upvr(_px^.r,_px^.b);
_agr(2,_px,'l');if f_SERVER<>MAXREAL then f_SERVER:=f_SERVER-use;
_prsta(1,U_SERVER);if m_SERVER<>MAXREAL then u_SERVER:=u_SERVER+use;
_prstp(1,U_SERVER);end;if _acc then _px:=_fl[1] else 
 if f_SERVER<>0.0 then _px:=_px^.p else _px:=nil;
end;end;
procedure LEAVE(ino:integer);
var icopy: integer;
 

begin 
_px:=_fl[4];
 while _px<>nil do begin 
_extr(_px,4);_uprv(_px^.r,_px^.b); PMESS:=_px;_elim(_px^.r,_px^.b,_px);
_px:=_fl[4] end; end;
procedure TICK(ino:integer);
var icopy: integer;
 

begin 
    TICKS := TICKS + 1; 
    IF TICKS >= 400 THEN 
_es:=true  ELSE _afel(5,1,evp,blck[5],time+ 2.5);
 

end;

end.
