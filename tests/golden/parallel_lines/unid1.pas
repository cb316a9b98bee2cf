
unit unid1;
interface 
uses basetys,PRU,KERNSIM,DISTLIB,optpane,DLGIO,FLEXVEC,plotkit,chartwin,graphics,
memoview,Dialogs
;
var _i,_j: integer;
procedure FEED1(ino:integer);
procedure FEED2(ino:integer);
implementation
procedure FEED1(ino:integer);
var icopy: integer;
 

begin 
new(_p1);gt:=time;use:=1;et:=time; new(_px);_px^.r:=1;_px^.pas:=nil;
_nume1:=_nume1+1; _px^.number:=_nume1; _px^.nor:=_nno[1];
NUMBER:=_nume1; NODE:=_px^.nor;
_px^.b:=_p1;    
begin IT := EXPO(5,1);_afel(_n,ino,evp,blck[_n],it+time);end;
 
_upvr(_px^.r,_px^.b);_agr(5,_px,'l');end;
procedure FEED2(ino:integer);
var icopy: integer;
 

begin 
new(_p2);gt:=time;use:=1;et:=time; new(_px);_px^.r:=2;_px^.pas:=nil;
_nume2:=_nume2+1; _px^.number:=_nume2; _px^.nor:=_nno[2];
NUMBER:=_nume2; NODE:=_px^.nor;
_px^.b:=_p2;    
begin IT := EXPO(4,1);_afel(_n,ino,evp,blck[_n],it+time);end;
 
_upvr(_px^.r,_px^.b);_agr(6,_px,'l');end;
end.
