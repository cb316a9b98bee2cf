
unit unid2;
interface 
uses basetys,PRU,KERNSIM,DISTLIB,optpane,DLGIO,FLEXVEC,plotkit,chartwin,graphics,
memoview,Dialogs
;
var _i,_j: integer;
procedure WAIT(ino:integer);
procedure DESK(ino:integer);
implementation
procedure WAIT(ino:integer);
var icopy: integer;
 

begin 
_px:=_fl[3];
 while _px<>nil do begin _extr(_px,3);_uprv(_px^.r,_px^.b);_acc:=true;
_upvr(_px^.r,_px^.b);
if _acc then _agr(1,_px,'l');_px:=_fl[3] end; end;
procedure DESK(ino:integer);
var icopy: integer;
 

begin if (_n=3) and _ci1 and (ino=iev) then begin _fre:=true;
_px:=_fl[2];_exlx(_px,2);_extr(_px,2);
_uprv(_px^.r,_px^.b); PMESS:=_px;_agr(4,_px,'l');
if _fre then begin if f_DESK<>MAXREAL then f_DESK:=f_DESK+use;
_prsta(1,U_DESK);if m_DESK<>MAXREAL then u_DESK:=u_DESK-use;
_prstp(1,U_DESK);end end;
_px:=_fl[1];
 while _px<>nil do begin 
_exal(_px);_uprv(_px^.r,_px^.b); PMESS:=_px; _acc:=true;_sta:=false;    
begin STAY := EXPO(8,1);_sta:=true; end;
 

    SERVED := SERVED + 1; 

if use>f_DESK then _acc:=false;if _acc then begin _extr(_px,1);
if _sta then begin xt:=time+stay;
_afel(3,ino,evp,blck[3],time+stay) end else xt:=-1; _upvr(_px^.r,_px^.b);
_agr(2,_px,'l');if f_DESK<>MAXREAL then f_DESK:=f_DESK-use;
_prsta(1,U_DESK);if m_DESK<>MAXREAL then u_DESK:=u_DESK+use;
_prstp(1,U_DESK);end;if _acc then _px:=_fl[1] else 
 if f_DESK<>0.0 then _px:=_px^.p else _px:=nil;
end;end;
end.
