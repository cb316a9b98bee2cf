
unit unid1;
interface 
uses basetys,PRU,KERNSIM,DISTLIB,optpane,DLGIO,FLEXVEC,plotkit,chartwin,graphics,
memoview,Dialogs
;
var _i,_j: integer;
procedure FILL(ino:integer);
procedure DRAIN(ino:integer);
procedure PUMPS(ino:integer);
procedure ARRIVE(ino:integer);
procedure DESK(ino:integer);
procedure GONE(ino:integer);
implementation
procedure FILL(ino:integer);
var icopy: integer;
 

begin 
if ((_n=1) or (ino=0) and _ac_FILL) then begin 
_dt:=time-_tc_FILL;
repeat _dta:=_dt;
_dt:=time-_tc_FILL;
if _dt<>0.0 then begin 
_tc_FILL:=_tc_FILL+_dt;
 end 
else _dta:=dt_FILL;
until _tc_FILL=time;
if ino=0 then _bi_FILL:=true;
if ino=1 then begin _k:=6;_swt:=true;
if _bi_FILL then begin _dta:=dt_FILL;
_bi_FILL:=false end;
if _ac_FILL then _afel(1,1,evp,blck[1],time+_dta);
 end 
end end;
procedure DRAIN(ino:integer);
var icopy: integer;
 

begin 
if ((_n=2) or (ino=0) and _ac_DRAIN) then begin 
_dt:=time-_tc_DRAIN;
repeat _dta:=_dt;
_dt:=time-_tc_DRAIN;
if _dt<>0.0 then begin 
_tc_DRAIN:=_tc_DRAIN+_dt;
 end 
else _dta:=dt_DRAIN;
until _tc_DRAIN=time;
if ino=0 then _bi_DRAIN:=true;
if ino=1 then begin _k:=6;_swt:=true;
if _bi_DRAIN then begin _dta:=dt_DRAIN;
_bi_DRAIN:=false end;
if _ac_DRAIN then _afel(2,1,evp,blck[2],time+_dta);
 end 
end end;
procedure PUMPS(ino:integer);
var icopy: integer;
 

begin 
if ((_n=3) or (ino=0) and _ac_PUMPS) then begin 
_dt:=time-_tc_PUMPS;
repeat _dta:=_dt;
_dt:=time-_tc_PUMPS;
if _dt<>0.0 then begin 
_tc_PUMPS:=_tc_PUMPS+_dt;
 end 
else _dta:=dt_PUMPS;
until _tc_PUMPS=time;
if ino=0 then _bi_PUMPS:=true;
if ino=1 then begin _k:=6;_swt:=true;
if _bi_PUMPS then begin _dta:=dt_PUMPS;
_bi_PUMPS:=false end;
if _ac_PUMPS then _afel(3,1,evp,blck[3],time+_dta);
 end 
end end;
procedure ARRIVE(ino:integer);
var icopy: integer;
 

begin 
new(_p4);gt:=time;use:=1;et:=time; new(_px);_px^.r:=4;_px^.pas:=nil;
_nume4:=_nume4+1; _px^.number:=_nume4; _px^.nor:=_nno[4];
NUMBER:=_nume4; NODE:=_px^.nor;
_px^.b:=_p4;    
begin IT := 2;_afel(_n,ino,evp,blck[_n],it+time);end;
 
_upvr(_px^.r,_px^.b);_agr(4,_px,'l');end;
procedure DESK(ino:integer);
var icopy: integer;
 

begin if (_n=5) and _ci1 and (ino=iev) then begin _fre:=true;
_px:=_fl[0+ino];_exlx(_px,0+ino);_extr(_px,0+ino);
_uprv(_px^.r,_px^.b); PMESS:=_px;_agr(7,_px,'l');
if _fre then begin 
if f_DESK[ino]<>MAXREAL then f_DESK[ino]:=f_DESK[ino]+use;
_prsta(0+ino,U_DESK[ino]);
if m_DESK[ino]<>MAXREAL then u_DESK[ino]:=u_DESK[ino]-use;
_prstp(0+ino,U_DESK[ino]);end end;
_px:=_fl[3+ino];
 while _px<>nil do begin 
_exal(_px);_uprv(_px^.r,_px^.b); PMESS:=_px; _acc:=true;_sta:=false;    
begin STAY := 5;_sta:=true; end;
 

if use>f_DESK[ino] then _acc:=false;if _acc then begin _extr(_px,3+ino);
if _sta then begin xt:=time+stay;
_afel(5,ino,evp,blck[5],time+stay) end else xt:=-1; _upvr(_px^.r,_px^.b);
_agr(0+ino,_px,'l');
if f_DESK[ino]<>MAXREAL then f_DESK[ino]:=f_DESK[ino]-use;
_prsta(0+ino,U_DESK[ino]);
if m_DESK[ino]<>MAXREAL then u_DESK[ino]:=u_DESK[ino]+use;
_prstp(0+ino,U_DESK[ino]);end;if _acc then _px:=_fl[3+ino] else 
 if f_DESK[ino]<>0.0 then _px:=_px^.p else _px:=nil;
end;end;
procedure GONE(ino:integer);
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
