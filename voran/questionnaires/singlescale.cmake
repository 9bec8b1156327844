# voran's body-image and alexithymia questionnaires.
add_library(singlescale_questionnaires STATIC
    ${CMAKE_CURRENT_SOURCE_DIR}/dialog_bod.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialog_bod.h
    ${CMAKE_CURRENT_SOURCE_DIR}/dialog_bod.ui
    ${CMAKE_CURRENT_SOURCE_DIR}/dialog_kelu.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialog_kelu.h
    ${CMAKE_CURRENT_SOURCE_DIR}/dialog_kelu.ui)
target_include_directories(singlescale_questionnaires PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(singlescale_questionnaires PUBLIC Qt5::Widgets)
