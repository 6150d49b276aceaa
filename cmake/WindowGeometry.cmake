# The sizes of the program's two windows, set once here. The layout takes
# them from the generated WindowGeometryValues.h; the widget tests from
# ProgramFacts.h and the end-to-end cases from program_facts.py, both made
# from tests/.
#
# The main window's outer size includes a standard frame and caption bar; its
# client area is what the controls are laid out in. The splash has no frame.
set(VELQUIN_MAIN_OUTER_WIDTH 485)
set(VELQUIN_MAIN_OUTER_HEIGHT 466)
set(VELQUIN_MAIN_CLIENT_WIDTH 479)
set(VELQUIN_MAIN_CLIENT_HEIGHT 437)
set(VELQUIN_SPLASH_WIDTH 355)
set(VELQUIN_SPLASH_HEIGHT 127)
