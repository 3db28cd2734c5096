#pragma once

// The texts of the small structure and subgraph files the match tests
// read, and the writing of such a file into a temporary folder. Qt Core
// only, so that the tests of the match session include it without the
// framework.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

// A one-atom MDL record titled name; a record whose atom block is broken
// when broken is set.
inline std::string sdRecord(const std::string& name, bool broken = false)
{
    std::string text = name + "\n  kiv_tests\n\n";
    if (broken)
        return text + "  this is no counts line\nM  END\n$$$$\n";
    return text +
        "  1  0  0  0  0  0  0  0  0  0999 V2000\n"
        "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
        "M  END\n$$$$\n";
}

// A CSRML file of single-atom subgraphs with these nicks.
inline std::string csrmlText(const QStringList& nicks)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<csrml>\n";
    int i = 0;
    for (const QString& nick : nicks) {
        const std::string id = "s" + std::to_string(i++);
        text += "  <subgraph id=\"" + id + "\" nick=\"" + nick.toStdString() +
            "\">\n"
            "    <structure id=\"" +
            id +
            "_1\">\n"
            "      <atom id=\"a1\" element=\"C\" x=\"1.0\" y=\"1.0\"/>\n"
            "    </structure>\n  </subgraph>\n";
    }
    return text + "</csrml>\n";
}

inline QString writeFile(const QTemporaryDir& dir, const QString& name, const std::string& text)
{
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), qint64(text.size()));
    return path;
}
