#pragma once

#include <QtGlobal>

class QIODevice;
class TPgConnection;

// A large object, read and written in pieces; needs an open transaction.
class TPgLargeObject {
public:
    enum TMode { lomRead = 0x40000, lomWrite = 0x20000, lomReadWrite = 0x60000 };
    static constexpr int DefaultChunkSize = 2 * 1024 * 1024;

    explicit TPgLargeObject(TPgConnection* connection, quint32 oid = 0);
    ~TPgLargeObject();   // closes the descriptor (errors are swallowed)
    TPgLargeObject(const TPgLargeObject&) = delete;
    TPgLargeObject& operator=(const TPgLargeObject&) = delete;

    quint32 Oid() const { return FOid; }
    // Creates a new empty object and makes it this one (not opened).
    quint32 Create();
    void Open(TMode mode = lomReadWrite);
    void Close();
    bool IsOpen() const { return FFd >= 0; }
    // Bytes read, 0 at the end.
    int Read(char* data, int size);
    void Write(const char* data, int size);
    // whence: 0 from the start, 1 from the current position, 2 from the end.
    qint64 Seek(qint64 offset, int whence = 0);
    qint64 Tell() const;
    qint64 Size();
    void Truncate(qint64 size);
    // Deletes the object from the database.
    void Unlink();
    // From the current position to the end into the device, chunk by chunk;
    // returns the bytes copied.
    qint64 ReadTo(QIODevice* device, int chunkSize = DefaultChunkSize);
    // Everything the device still gives, written chunk by chunk.
    qint64 WriteFrom(QIODevice* device, int chunkSize = DefaultChunkSize);

private:
    void CheckTransaction() const;
    void CheckOpen() const;
    [[noreturn]] void Fail(const QString& what) const;

    TPgConnection* FConnection;
    quint32 FOid;
    int FFd = -1;
};
