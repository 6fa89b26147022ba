// The smallest FreeGLUT program with a window like the calculator's: 640x400, captioned
// "Untitled", cleared to one colour, drawn again on every key. bench/idle_window.sh times
// its start-up beside the calculator's, and bench/key_echo.sh a key's frame beside the
// calculator's echo, on the same display and in the same way.
#include <GL/freeglut.h>

namespace {

void Display() {
  // The blue of the calculator's menu (170 of 255), which a frame not yet drawn cannot show.
  glClearColor(0.0f, 0.0f, 170.0f / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
}

void Keyboard(unsigned char, int, int) { glutPostRedisplay(); }

}  // namespace

int main(int argc, char** argv) {
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
  glutInitWindowSize(640, 400);
  glutCreateWindow("Untitled");
  glutDisplayFunc(Display);
  glutKeyboardFunc(Keyboard);
  glutMainLoop();
}
