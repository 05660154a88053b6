// circle_demo: shows that a circle's position is its own while its radius
// is shared by every circle.  It reads nothing and always prints the same
// four lines; it fails only when standard output cannot be written.
#include <cerrno>
#include <cstdlib>
#include <iostream>
// The error message below is a std::string.
#include <string>  // IWYU pragma: keep
#include <system_error>

#include "circle/circle.hpp"

int main() {
  using circle::Circle;

  const Circle c(2, 4);
  // std::endl, not '\n': each line is flushed as soon as it is complete, so
  // a reader sees it at once even when the output is a pipe or a file.
  // NOLINTBEGIN(performance-avoid-endl)
  std::cout << " Valore coordinata X: " << c.x << std::endl;
  std::cout << " Valore coordinata Y: " << c.y << std::endl;
  std::cout << " Valore raggio: " << Circle::radius << std::endl;
  Circle::setRadius(12);
  std::cout << " Nuovo valore del Raggio: " << Circle::radius << std::endl;
  // NOLINTEND(performance-avoid-endl)

  if (!std::cout) {
    // errno still holds the cause of the failed write; read it before any
    // other call can change it.
    const int error = errno;
    std::cerr << "circle_demo: write error";
    if (error != 0) {
      std::cerr << ": " << std::generic_category().message(error);
    }
    std::cerr << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
