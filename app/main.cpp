/*
 * Calls KeepFewHeaps first, then exits with RunCommandLine's code.
 */
#include "app/command_line.h"
#include "engine/platform/heap.h"

int main(int argc, char** argv) {
    engine::KeepFewHeaps();
    return app::RunCommandLine(argc, argv);
}
