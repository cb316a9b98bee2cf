
unit unid1;
interface 
uses basetys,PRU,KERNSIM,DISTLIB,optpane,DLGIO,FLEXVEC,plotkit,chartwin,graphics,
memoview,Dialogs
;
var _i,_j: integer;
procedure ENTRY(ino:integer);
implementation
procedure ENTRY(ino:integer);
var icopy: integer;
 

begin 
new(_p1);gt:=time;use:=1;et:=time; new(_px);_px^.r:=1;_px^.pas:=nil;
_nume1:=_nume1+1; _px^.number:=_nume1; _px^.nor:=_nno[1];
NUMBER:=_nume1; NODE:=_px^.nor;
_px^.b:=_p1;    
begin IT := EXPO(5,1);_afel(_n,ino,evp,blck[_n],it+time);end;
 
_upvr(_px^.r,_px^.b);_agr(3,_px,'l');end;
end.
