@echo off
SET MAPNAME=C:\maps\test
hlcsg.exe -foo -nowadtextures %MAPNAME%
hlbsp.exe %MAPNAME%
hlvis.exe -fast %MAPNAME%
hlvis.exe -full %MAPNAME%
hlrad.exe -extra -smooth 45,5 %MAPNAME%
C:\Half-Life\hl.exe +map test
C:\Half-Life\hl.exe -dev +map test
