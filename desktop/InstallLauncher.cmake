# Runs at install time: writes the launcher with the installed program's
# full path in its Exec line, quoted and escaped as desktop entries require,
# and installs it.
cmake_path(ABSOLUTE_PATH MIRAVEL_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE OUTPUT_VARIABLE bindir)
set(program "${bindir}/miravel")
if(program MATCHES "[\n\r\t]")
  message(FATAL_ERROR "The install prefix holds a line break or tab, which a launcher cannot name: ${program}")
endif()

# Characters the Exec key reserves make the argument quoted; inside the
# quotes ", `, $ and \ take a backslash.
set(exec "${program}")
if(exec MATCHES "[^A-Za-z0-9/._+,:@=-]")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
# Then the value is a string of the file: its backslashes are doubled, and a
# "%" would start a field code.
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(MIRAVEL_EXEC "${exec}")

configure_file("${MIRAVEL_LAUNCHER_TEMPLATE}" "${MIRAVEL_LAUNCHER_SCRATCH}/${MIRAVEL_APP_ID}.desktop" @ONLY)
file(INSTALL "${MIRAVEL_LAUNCHER_SCRATCH}/${MIRAVEL_APP_ID}.desktop"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${MIRAVEL_DATADIR}/applications")
