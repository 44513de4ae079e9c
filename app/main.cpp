/*
 * Passes the command line on and returns the result as exit status.
 */
#include "app/Game.h"

int main(int argc, char** argv) {
    return Tilefleet::Game::Main(argc, argv);
}
