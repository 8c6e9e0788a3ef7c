@echo off
rem Standard tools, written by hand
set map = C:\maps\dm_arena
set TOOLS=C:\tools\qtools
%TOOLS%\qcsg.exe   -threads 4 -hullfile C:\maps\hulls.txt %map%
%TOOLS%\qbsp2.exe -subdivide 128 %map%
%TOOLS%\vis.exe -fast -level 2 %map%

%TOOLS%\qrad.exe -extra -bounce 2 -ambient 0.2 0.2 0.2 -lights C:\maps\lights.rad %map%
pause
