#pragma once

class QString;

// A content view that opens files. Implementing views declare openFile as
// a Qt slot openFile(QString).
class OpenFileContent
{
public:
    virtual ~OpenFileContent();
    virtual void openFile(const QString& path) = 0;
};
