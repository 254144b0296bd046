@echo off
rem Opens zanod on the sample database with the sample's own profile.
cd /d "%~dp0"
set ZANOD_PROFILE=%~dp0zanod.ini
start "" "%~dp0zanod.exe"
