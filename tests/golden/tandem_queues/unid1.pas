
unit unid1;
interface 
uses basetys,PRU,KERNSIM,DISTLIB,optpane,DLGIO,FLEXVEC,plotkit,chartwin,graphics,
memoview,Dialogs
;
var _i,_j: integer;
procedure ARRIVE(ino:integer);
procedure QUEUE1(ino:integer);
procedure DESK1(ino:integer);
procedure QUEUE2(ino:integer);
procedure DESK2(ino:integer);
procedure LEAVE(ino:integer);
implementation
procedure ARRIVE(ino:integer);
var icopy: integer;
 

begin 
new(_p1);gt:=time;use:=1;et:=time; new(_px);_px^.r:=1;_px^.pas:=nil;
_nume1:=_nume1+1; _px^.number:=_nume1; _px^.nor:=_nno[1];
NUMBER:=_nume1; NODE:=_px^.nor;
_px^.b:=_p1;    
begin IT := EXPO(10,1);_afel(_n,ino,evp,blck[_n],it+time);end;
 
_upvr(_px^.r,_px^.b);_agr(5,_px,'l');end;
procedure QUEUE1(ino:integer);
var icopy: integer;
 

begin 
_px:=_fl[5];
 while _px<>nil do begin _extr(_px,5);_uprv(_px^.r,_px^.b);_acc:=true;
_upvr(_px^.r,_px^.b);
if _acc then _agr(1,_px,'l');_px:=_fl[5] end; end;
procedure DESK1(ino:integer);
var icopy: integer;
 

begin if (_n=3) and _ci1 and (ino=iev) then begin _fre:=true;
_px:=_fl[2];_exlx(_px,2);_extr(_px,2);
_uprv(_px^.r,_px^.b); PMESS:=_px;_agr(6,_px,'l');
if _fre then begin if f_DESK1<>MAXREAL then f_DESK1:=f_DESK1+use;
_prsta(1,U_DESK1);if m_DESK1<>MAXREAL then u_DESK1:=u_DESK1-use;
_prstp(1,U_DESK1);end end;
_px:=_fl[1];
 while _px<>nil do begin 
_exal(_px);_uprv(_px^.r,_px^.b); PMESS:=_px; _acc:=true;_sta:=false;    
begin STAY := EXPO(6,1);_sta:=true; end;
 

if use>f_DESK1 then _acc:=false;if _acc then begin _extr(_px,1);
if _sta then begin xt:=time+stay;
_afel(3,ino,evp,blck[3],time+stay) end else xt:=-1; _upvr(_px^.r,_px^.b);
_agr(2,_px,'l');if f_DESK1<>MAXREAL then f_DESK1:=f_DESK1-use;
_prsta(1,U_DESK1);if m_DESK1<>MAXREAL then u_DESK1:=u_DESK1+use;
_prstp(1,U_DESK1);end;if _acc then _px:=_fl[1] else 
 if f_DESK1<>0.0 then _px:=_px^.p else _px:=nil;
end;end;
procedure QUEUE2(ino:integer);
var icopy: integer;
 

begin 
_px:=_fl[6];
 while _px<>nil do begin _extr(_px,6);_uprv(_px^.r,_px^.b);_acc:=true;
_upvr(_px^.r,_px^.b);
if _acc then _agr(3,_px,'l');_px:=_fl[6] end; end;
procedure DESK2(ino:integer);
var icopy: integer;
 

begin if (_n=5) and _ci1 and (ino=iev) then begin _fre:=true;
_px:=_fl[4];_exlx(_px,4);_extr(_px,4);
_uprv(_px^.r,_px^.b); PMESS:=_px;_agr(7,_px,'l');
if _fre then begin if f_DESK2<>MAXREAL then f_DESK2:=f_DESK2+use;
_prsta(2,U_DESK2);if m_DESK2<>MAXREAL then u_DESK2:=u_DESK2-use;
_prstp(2,U_DESK2);end end;
_px:=_fl[3];
 while _px<>nil do begin 
_exal(_px);_uprv(_px^.r,_px^.b); PMESS:=_px; _acc:=true;_sta:=false;    
begin STAY := EXPO(8,1);_sta:=true; end;
 

if use>f_DESK2 then _acc:=false;if _acc then begin _extr(_px,3);
if _sta then begin xt:=time+stay;
_afel(5,ino,evp,blck[5],time+stay) end else xt:=-1; _upvr(_px^.r,_px^.b);
_agr(4,_px,'l');if f_DESK2<>MAXREAL then f_DESK2:=f_DESK2-use;
_prsta(2,U_DESK2);if m_DESK2<>MAXREAL then u_DESK2:=u_DESK2+use;
_prstp(2,U_DESK2);end;if _acc then _px:=_fl[3] else 
 if f_DESK2<>0.0 then _px:=_px^.p else _px:=nil;
end;end;
procedure LEAVE(ino:integer);
var icopy: integer;
 

begin 
_px:=_fl[7];
 while _px<>nil do begin 
_extr(_px,7);_uprv(_px^.r,_px^.b); PMESS:=_px;
_tmps[1+ino-1]:=_tmps[1+ino-1]+time-gt;
_t2ps[1+ino-1]:=_t2ps[1+ino-1]+(time-gt)*(time-gt);
if time-gt<_tips[1+ino-1] then _tips[1+ino-1]:=time-gt;
if time-gt>_txps[1+ino-1] then _txps[1+ino-1]:=time-gt;
_elim(_px^.r,_px^.b,_px);_px:=_fl[7] end; end;

end.
