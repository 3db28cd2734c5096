#pragma once
#include <string>
#include <typeinfo>

namespace NexaBase {

// Facts of the running installation and user: folders and the process's
// arguments as the core library received them.
class System
{
public:
    static System& instance();

    // The user folder: $TALVO_USER_DIR, else $XDG_CONFIG_HOME/talvo, else
    // ~/.config/talvo; made on first use. haveUserDir() is false when no such
    // folder can be had.
    bool haveUserDir();
    std::string userDir();

    // share/talvo/help of the installation (an absolute path without "."
    // or ".." parts), or $TALVO_HELP_DIR as given.
    std::string helpDir() const;
    // The folder that holds the core library and the modules.
    std::string libDir() const;

    // The process's arguments, kept for the life of the process (the GUI
    // application object is built from them).
    void setArguments(int argc, char** argv);
    int& argc();
    char** argv();

    static std::string demangle(const std::type_info& type);
    static std::string demangle(const char* mangledName);

private:
    System();
    int mArgc = 0;
    char** mArgv = nullptr;
};

} // namespace NexaBase
