# The eating-behaviour and perfectionism questionnaires.
add_library(multiscale_questionnaires STATIC
    ${CMAKE_CURRENT_LIST_DIR}/dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/dialog.h
    ${CMAKE_CURRENT_LIST_DIR}/dialog.ui
    ${CMAKE_CURRENT_LIST_DIR}/dialog_mps.cpp ${CMAKE_CURRENT_LIST_DIR}/dialog_mps.h
    ${CMAKE_CURRENT_LIST_DIR}/dialog_mps.ui)
target_include_directories(multiscale_questionnaires PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(multiscale_questionnaires PUBLIC Qt5::Widgets)

# The generated setupUi() of these forms is one very long function. Under the
# sanitizers GCC's variable tracking runs out of room on it, falls back to the
# plain mode and says so on every build; ask for the plain mode outright.
if(SCALEMODELS_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(multiscale_questionnaires PRIVATE -fno-var-tracking-assignments)
endif()
