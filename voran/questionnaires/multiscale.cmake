# The eating-behaviour and perfectionism questionnaires.
add_library(multiscale_questionnaires STATIC
    ${CMAKE_CURRENT_LIST_DIR}/dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/dialog.h
    ${CMAKE_CURRENT_LIST_DIR}/dialog.ui
    ${CMAKE_CURRENT_LIST_DIR}/dialog_mps.cpp ${CMAKE_CURRENT_LIST_DIR}/dialog_mps.h
    ${CMAKE_CURRENT_LIST_DIR}/dialog_mps.ui)
target_include_directories(multiscale_questionnaires PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(multiscale_questionnaires PUBLIC Qt5::Widgets)
