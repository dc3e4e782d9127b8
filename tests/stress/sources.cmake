# The stress driver's parts, for the library here and for the fuzz target, which compiles them
# again with its own instrumentation.
set(MORVANE_STRESS_SOURCES
    stress_driver.cpp entropy.cpp form_generator.cpp actions.cpp oracle.cpp journal.cpp
    registry_watch.cpp odd_objects.cpp)
list(TRANSFORM MORVANE_STRESS_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
