
unit unid3;
interface 
uses basetys,PRU,KERNSIM,DISTLIB,optpane,DLGIO,FLEXVEC,plotkit,chartwin,graphics,
memoview,Dialogs
;
var _i,_j: integer;
procedure OUT(ino:integer);
implementation
procedure OUT(ino:integer);
var icopy: integer;
 

begin 
_px:=_fl[4];
 while _px<>nil do begin 
_extr(_px,4);_uprv(_px^.r,_px^.b); PMESS:=_px;_elim(_px^.r,_px^.b,_px);
_px:=_fl[4] end; end;

end.
