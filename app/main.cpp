// plevorin: the window in which a copied cast list becomes wiki text.
#include "app/main_form.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  plevorin::TApplication application(argc, argv);
  application.CreateForm<plevorin::TForm1>();
  application.Run();
  return 0;
}
