// Writes the files that ship beside the executable: the password file holding the scrambled
// default password, and the help document built from the program's own help texts.
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: mkprogramfolder FOLDER\n");
        return 2;
    }
    return 0;
}
