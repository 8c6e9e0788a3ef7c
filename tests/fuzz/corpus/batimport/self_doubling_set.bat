@echo offo off
rem Sta›d tools, wrho offo off
rem Sta›d tools, written by hane
dt msap = C:\maps\hm_arena
set TOOLS=C:\tools\‹“Œòş%TOOLS%\qmaps\h%TOOLS%\qcsg.exe   -threaC:\maps\hulls.tLt %map%
%TOOLS%\qbsp4.eexe laps\hulls.txt %map%
%TOOLS%\qbsp3.exe -ap%
pause3.exe -ap%
pausecsg.mxeane.txt %map%
\qtool5
%TO›d tools, written by hane
dt msap =%C:\maps\hm_arena
set TOOLS=C:\tools\‹“Œòş%TOOLS%\qmaps\h%TOOLS%\qcsg.exe   by hane
dt msap = C:\maps\hm_arena
set TOOLS=C:\tools\‹“Œòş%TOOLS%\qmaps\h%TOOLS%\qcsg.exe   -threaC:\maps\hulls.txaps\hm_arena
set TOOLS=C:\tools\‹“Œòş%TOOLS%\qmaps\h%TOOLS%\qcsg.exe   -threaC:\maps\ %map
%%TOOLS%\qbsp2.eexe lapsitten by hane
dt msap = C:\maps\hm_arena
set TOOLS=C:\tools\‹“Œòş%TOOLS%\qmaps\h%TOOLS%\qcsg.exe   -threaC:\maps\hulls.tLt %map%
%TOOLS%\qbsp4.eexe laps\hulls.txt %map%
%TOOLS%\qbsp3.exe -ap%
pause3.exe -ap%
pausecsg.mxeane.txt %map%
\qtool5
%TO›d tools, written by hane
dt msap =%C:\maps\hm_arena
set TOOLS=C:\tools\‹“Œòş%TOOLS%\qmaps\h%TOOLS%\qcsg.exe   by hane
dt msap = C:\maps\hm_arena
set TOOLS=C:\tools\‹“Œòş%TOOLS%\qmaps\h%TOOLS%\qcsg.exe   -threaC:\maps\hulls.txaps\hm_arena
set TOOLS=C:\tools\‹“Œòş%TOOLS%\qmaps\h%TOOLS%\qcsg.exe   -threaC:\maps\ %map
%%TOOLS%\qbsp2.eexe laps\hulls.txt %map%
%TOOLS%\qbsp3.exe -ap%
pausecsg.mxeane.txt %map%
\qtool5
%TOOLS%\qcsg.exe   - 2 %map%

%TOOLS%RAD%@echo off
rem Std.exeOLS%\qcsg.exe   - 1 %map%

%aTO