{ Compile-only: runtime calls in the forms INIT, EXPER and the generated procedures of
  pru write them, with the units pru's implementation sees (nothing here runs). }
unit pru_shape;
interface uses basetys,distlib,optpane,dlgio,flexvec,plotkit,Dialogs;
procedure SHAPE;
implementation
uses kernsim, pru;
var _xF:_tpx;_yF:_tpy; _nF:integer; _xG:_tpx;_yG:_tpy; _nG:integer; _xaG:_tpxa;
 RANDV_V:array[1..2] of real;
const _d_V:array[1..2] of integer=(2,3);
var _din_V:_arreglo;_r_V,_i_V:_indice; VAL_V:array[1..2,1..3] of real;
 V:array[1..2,1..3] of real; X: real;
procedure SHAPE;
var _i,_j:integer; _zs: string; _ch: char; _nomar: string; _dat: text;
begin
gettime(_hoi,_mii,_sei,_dei); CreaGraficos; randseed:=29999; 
 new(_spb); new(_spc); new(_spd); 
new(_xF);new(_yF);_nF:=3; 
for _i:=1 to _nF do begin _xF^[_i]:=_i;_yF^[_i]:=_i; end;
 _spline(_xF,_yF,_nF,1);
X := _fPOLYGREALREAL(X,_xF,_yF,_nF )+_fSTAIRREALREAL(X,_xF,_yF,_nF )
 +_fDISCREALREAL(X,_xF,_yF,_nF )+_fSPLINEREALREAL(X,_xF,_yF,_nF ,1)
 +_fFREQREALREAL(_xF,_yF,_nF,1);
 _bnoreal:=false; _intigraf(_xF,_yF,_nF,1,1,'F'); 
 _bnoreal:=true; _intigrafa(_xaG,_yG,_nG,1,4,'G'); 
_r_V:=addr(_d_V);_hazindice(2,_i_V);
 _definir(_din_V,addr(V),2,_r_V);
_districonj(_din_V);
_seledistriconj(_din_V,1,_i_V);
for _i:=1 to 2 do RANDV_V[_i]:=VAL_V[_i,_i_V^[_i]];
_nomar:=InputBox('File Name:','Text','DATA1.dat');
_zs:=InputBox('Repeat/Go','R/G','G');_ch:=upcase(_zs[1]);
writeln(_ars,'X=',X); dlgio._WarningDlg('No experiments defined');
_afel(1,1,evp,blck[1],time+ 0); REPLIC; MENU; STAT; DISFEL; 
if _windowsize then windowwidth:=windowheight;
_inici; _menu; _verpsos;
end;
end.
