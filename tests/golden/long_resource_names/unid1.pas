
unit unid1;
interface 
uses basetys,PRU,KERNSIM,DISTLIB,optpane,DLGIO,FLEXVEC,plotkit,chartwin,graphics,
memoview,Dialogs
;
var _i,_j: integer;
procedure ARRIVE(ino:integer);
procedure QUEUE(ino:integer);
procedure CHECKOUTCOUNTERSERVICEX(ino:integer);
procedure LEAVE(ino:integer);
procedure FEED(ino:integer);
procedure BUFFERS(ino:integer);
procedure PACKINGSTATIONSERVICEXY(ino:integer);
procedure DONE(ino:integer);
procedure RESET(ino:integer);
implementation
procedure ARRIVE(ino:integer);
var icopy: integer;
 

begin 
new(_p1);gt:=time;use:=1;et:=time; new(_px);_px^.r:=1;_px^.pas:=nil;
_nume1:=_nume1+1; _px^.number:=_nume1; _px^.nor:=_nno[1];
NUMBER:=_nume1; NODE:=_px^.nor;
_px^.b:=_p1;    
begin IT := EXPO(10,1);_afel(_n,ino,evp,blck[_n],it+time);end;
 
_upvr(_px^.r,_px^.b);_agr(7,_px,'l');end;
procedure QUEUE(ino:integer);
var icopy: integer;
 

begin 
_px:=_fl[7];
 while _px<>nil do begin _extr(_px,7);_uprv(_px^.r,_px^.b);_acc:=true;
_upvr(_px^.r,_px^.b);
if _acc then _agr(1,_px,'l');_px:=_fl[7] end; end;
procedure CHECKOUTCOUNTERSERVICEX(ino:integer);
var icopy: integer;
 

begin if (_n=3) and _ci1 and (ino=iev) then begin _fre:=true;
_px:=_fl[2];_exlx(_px,2);_extr(_px,2);
_uprv(_px^.r,_px^.b); PMESS:=_px;_agr(8,_px,'l');
if _fre then begin if f_CHECKOUTCOUNTERSERVICEX<>MAXREAL then 
f_CHECKOUTCOUNTERSERVICEX:=f_CHECKOUTCOUNTERSERVICEX+use;
_prsta(1,U_CHECKOUTCOUNTERSERVICEX);
if m_CHECKOUTCOUNTERSERVICEX<>MAXREAL then 
u_CHECKOUTCOUNTERSERVICEX:=u_CHECKOUTCOUNTERSERVICEX-use;
_prstp(1,U_CHECKOUTCOUNTERSERVICEX);end end;
_px:=_fl[1];
 while _px<>nil do begin 
_exal(_px);_uprv(_px^.r,_px^.b); PMESS:=_px; _acc:=true;_sta:=false;    
begin STAY := EXPO(8,1);_sta:=true; end;
 

if use>f_CHECKOUTCOUNTERSERVICEX then _acc:=false;if _acc then begin 
_extr(_px,1);
if _sta then begin xt:=time+stay;
_afel(3,ino,evp,blck[3],time+stay) end else xt:=-1; _upvr(_px^.r,_px^.b);
_agr(2,_px,'l');if f_CHECKOUTCOUNTERSERVICEX<>MAXREAL then 
f_CHECKOUTCOUNTERSERVICEX:=f_CHECKOUTCOUNTERSERVICEX-use;
_prsta(1,U_CHECKOUTCOUNTERSERVICEX);
if m_CHECKOUTCOUNTERSERVICEX<>MAXREAL then 
u_CHECKOUTCOUNTERSERVICEX:=u_CHECKOUTCOUNTERSERVICEX+use;
_prstp(1,U_CHECKOUTCOUNTERSERVICEX);end;if _acc then _px:=_fl[1] else 
 if f_CHECKOUTCOUNTERSERVICEX<>0.0 then _px:=_px^.p else _px:=nil;
end;end;
procedure LEAVE(ino:integer);
var icopy: integer;
 

begin 
_px:=_fl[8];
 while _px<>nil do begin 
_extr(_px,8);_uprv(_px^.r,_px^.b); PMESS:=_px;_elim(_px^.r,_px^.b,_px);
_px:=_fl[8] end; end;
procedure FEED(ino:integer);
var icopy: integer;
 

begin 
new(_p5);gt:=time;use:=1;et:=time; new(_px);_px^.r:=5;_px^.pas:=nil;
_nume5:=_nume5+1; _px^.number:=_nume5; _px^.nor:=_nno[5];
NUMBER:=_nume5; NODE:=_px^.nor;
_px^.b:=_p5;    
begin IT := EXPO(10,1);_afel(_n,ino,evp,blck[_n],it+time);end;
 
_upvr(_px^.r,_px^.b);_agr(9,_px,'l');end;
procedure BUFFERS(ino:integer);
var icopy: integer;
 

begin 
_px:=_fl[8+ino];
 while _px<>nil do begin _extr(_px,8+ino);_uprv(_px^.r,_px^.b);_acc:=true;
_upvr(_px^.r,_px^.b);
if _acc then _agr(2+ino,_px,'l');_px:=_fl[8+ino] end; end;
procedure PACKINGSTATIONSERVICEXY(ino:integer);
var icopy: integer;
 

begin if (_n=7) and _ci1 and (ino=iev) then begin _fre:=true;
_px:=_fl[4+ino];_exlx(_px,4+ino);_extr(_px,4+ino);
_uprv(_px^.r,_px^.b); PMESS:=_px;_agr(11,_px,'l');
if _fre then begin if f_PACKINGSTATIONSERVICEXY[ino]<>MAXREAL then 
f_PACKINGSTATIONSERVICEXY[ino]:=f_PACKINGSTATIONSERVICEXY[ino]+use;
_prsta(1+ino,U_PACKINGSTATIONSERVICEXY[ino]);
if m_PACKINGSTATIONSERVICEXY[ino]<>MAXREAL then 
u_PACKINGSTATIONSERVICEXY[ino]:=u_PACKINGSTATIONSERVICEXY[ino]-use;
_prstp(1+ino,U_PACKINGSTATIONSERVICEXY[ino]);end end;
_px:=_fl[2+ino];
 while _px<>nil do begin 
_exal(_px);_uprv(_px^.r,_px^.b); PMESS:=_px; _acc:=true;_sta:=false;    
begin STAY := EXPO(5,1);_sta:=true; end;
 

if use>f_PACKINGSTATIONSERVICEXY[ino] then _acc:=false;if _acc then begin 
_extr(_px,2+ino);
if _sta then begin xt:=time+stay;
_afel(7,ino,evp,blck[7],time+stay) end else xt:=-1; _upvr(_px^.r,_px^.b);
_agr(4+ino,_px,'l');if f_PACKINGSTATIONSERVICEXY[ino]<>MAXREAL then 
f_PACKINGSTATIONSERVICEXY[ino]:=f_PACKINGSTATIONSERVICEXY[ino]-use;
_prsta(1+ino,U_PACKINGSTATIONSERVICEXY[ino]);
if m_PACKINGSTATIONSERVICEXY[ino]<>MAXREAL then 
u_PACKINGSTATIONSERVICEXY[ino]:=u_PACKINGSTATIONSERVICEXY[ino]+use;
_prstp(1+ino,U_PACKINGSTATIONSERVICEXY[ino]);end;
if _acc then _px:=_fl[2+ino] else 
 if f_PACKINGSTATIONSERVICEXY[ino]<>0.0 then _px:=_px^.p else _px:=nil;
end;end;
procedure DONE(ino:integer);
var icopy: integer;
 

begin 
_px:=_fl[11];
 while _px<>nil do begin 
_extr(_px,11);_uprv(_px^.r,_px^.b); PMESS:=_px;_elim(_px^.r,_px^.b,_px);
_px:=_fl[11] end; end;
procedure RESET(ino:integer);
var icopy: integer;
 

begin     
begin m_CHECKOUTCOUNTERSERVICEX := 1; 
f_CHECKOUTCOUNTERSERVICEX:=m_CHECKOUTCOUNTERSERVICEX-u_CHECKOUTCOUNTERSERVICEX;
 end ;
 

end;

end.
