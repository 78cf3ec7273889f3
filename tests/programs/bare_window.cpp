// The least that a program of SDL does to show a window: what oska-bench compares the game's launch
// and memory with. It links nothing else.
#include <SDL.h>

#include <cstdlib>

int main(int /*argc*/, char** /*argv*/) {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) return EXIT_FAILURE;
  for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  SDL_Quit();
  return EXIT_SUCCESS;
}
