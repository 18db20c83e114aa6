// plevorin_test_clipboard_owner HTML-FILE TEXT-FILE: owns the clipboard of the X server named by
// DISPLAY with both an HTML target (text/html) and a plain-text one (UTF8_STRING, text/plain), as
// a browser does after a copy, which xclip cannot offer. Prints "ready" once it owns the
// clipboard and keeps it until it is killed.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

#include <cstdio>

namespace {

QByteArray ReadFile(const char* path) {
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s HTML-FILE TEXT-FILE\n", argv[0]);
    return 2;
  }
  QGuiApplication application(argc, argv);
  auto* data = new QMimeData;
  data->setHtml(QString::fromUtf8(ReadFile(argv[1])));
  data->setText(QString::fromUtf8(ReadFile(argv[2])));
  QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
  std::puts("ready");
  std::fflush(stdout);
  return application.exec();
}
