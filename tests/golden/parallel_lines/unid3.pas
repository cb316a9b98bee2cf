
unit unid3;
interface 
uses basetys,PRU,KERNSIM,DISTLIB,optpane,DLGIO,FLEXVEC,plotkit,chartwin,graphics,
memoview,Dialogs
;
var _i,_j: integer;
procedure DONE(ino:integer);
implementation
procedure DONE(ino:integer);
var icopy: integer;
 

begin 
_px:=_fl[7];
 while _px<>nil do begin 
_extr(_px,7);_uprv(_px^.r,_px^.b); PMESS:=_px;_elim(_px^.r,_px^.b,_px);
_px:=_fl[7] end; end;

end.
