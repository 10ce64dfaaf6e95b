/* Preloaded into the desktop program by scripts/bench: notes the wall-clock time at which
 * the first frame that shows something (not one flat colour) is presented, without any
 * help from the program, so that any build can be measured the same way. It links no
 * library itself (SDL's functions are looked up when the program calls them), so a program
 * that never opens a window pays nothing for it. */
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static int done;

/* What a program does right after its first frame (keeping the pictures it made for a later
 * start) is done before it is stopped, as in any real run that outlives its first frame. */
static void* leave_soon(void* unused) {
  (void)unused;
  struct timespec wait = {0, 300 * 1000 * 1000};
  nanosleep(&wait, NULL);
  _exit(0);
  return NULL;
}

static int shows_something(SDL_Renderer* r) {
  int (*output_size)(SDL_Renderer*, int*, int*) =
      (int (*)(SDL_Renderer*, int*, int*))dlsym(RTLD_DEFAULT, "SDL_GetRendererOutputSize");
  int (*read_pixels)(SDL_Renderer*, const SDL_Rect*, Uint32, void*, int) =
      (int (*)(SDL_Renderer*, const SDL_Rect*, Uint32, void*, int))dlsym(RTLD_DEFAULT, "SDL_RenderReadPixels");
  if (output_size == NULL || read_pixels == NULL) return 1;
  int w = 0, h = 0;
  if (output_size(r, &w, &h) != 0 || w <= 0 || h <= 0) return 1;
  Uint32 first = 0;
  int seen = 0;
  /* A few rows across the picture: enough to tell a cleared frame from a drawn one. */
  for (int i = 1; i <= 8; ++i) {
    SDL_Rect row = {0, h * i / 9, w, 1};
    Uint32* px = malloc((size_t)w * 4);
    if (px == NULL) return 1;
    if (read_pixels(r, &row, SDL_PIXELFORMAT_ARGB8888, px, w * 4) != 0) {
      free(px);
      return 1;
    }
    for (int x = 0; x < w; x += 7) {
      if (!seen) {
        first = px[x];
        seen = 1;
      } else if (px[x] != first) {
        free(px);
        return 1;
      }
    }
    free(px);
  }
  return 0;
}

void SDL_RenderPresent(SDL_Renderer* r) {
  static void (*real)(SDL_Renderer*);
  if (real == NULL) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  if (!done && shows_something(r)) {
    done = 1;
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    const char* out = getenv("SILABEO_FIRST_FRAME_FILE");
    FILE* f = out != NULL ? fopen(out, "w") : NULL;
    if (f != NULL) {
      fprintf(f, "%lld.%06ld\n", (long long)t.tv_sec, t.tv_nsec / 1000);
      fclose(f);
    }
    real(r);
    pthread_t leaving;
    if (getenv("SILABEO_EXIT_AFTER_FIRST_FRAME") != NULL && pthread_create(&leaving, NULL, leave_soon, NULL) != 0)
      _exit(0);
    return;
  }
  real(r);
}
