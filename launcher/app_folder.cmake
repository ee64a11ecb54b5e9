# Lays out the launcher's data beside the built Quorlane, so that the bin folder is a
# ready application folder: the first password file, the 33 empty name files of the
# roster and the six journal name folders that a save writes into.
# Run as: cmake -DAPP_FOLDER=<folder of Quorlane> -P app_folder.cmake
# Existing files are never touched, so a teacher's names and password survive a rebuild.
if(NOT APP_FOLDER)
  message(FATAL_ERROR "APP_FOLDER is not set")
endif()

function(write_once path contents)
  if(NOT EXISTS "${path}")
    file(WRITE "${path}" "${contents}")
  endif()
endfunction()

# The first password, 1234, as a 16-bit integer item: a blank, the digits, CR LF.
write_once("${APP_FOLDER}/par.dat" " 1234\r\n")

set(roster "${APP_FOLDER}/Список_учеников/Имена")
file(MAKE_DIRECTORY "${roster}")
foreach(row RANGE 1 33)
  write_once("${roster}/name${row}.dat" "\r\n")
endforeach()

foreach(journal RANGE 1 6)
  file(MAKE_DIRECTORY "${APP_FOLDER}/${journal}/Журнал/Оценочный лист/Имена")
endforeach()
