/*
 * Wraps libpq's large object calls for one object, named by FOid and, while open, by the
 * descriptor FFd, which is -1 otherwise. Calls that reach the server first check for a connection
 * and a transaction, and those that work on the contents also need Open before them. Failures of
 * libpq become exceptions through Fail. ReadTo and WriteFrom copy between the object and a
 * QIODevice on top of Read and Write.
 */
#include "platform/db/pglargeobject.h"

#include "platform/db/pgconnection.h"
#include "platform/db/internal/pgintern.h"

#include <QIODevice>

#include <libpq-fe.h>
#include <libpq/libpq-fs.h>

using pgintern::ConnError;


TPgLargeObject::TPgLargeObject(TPgConnection* connection, quint32 oid) : FConnection(connection), FOid(oid)
{
    if (!FConnection)
        DatabaseError(QStringLiteral("No connection for the large object"));
}

TPgLargeObject::~TPgLargeObject()
{
    // The server drops its descriptors when the transaction ends, so there is something to close
    // only while one is still running.
    if (FFd >= 0 && FConnection->Connected() && FConnection->InTransaction())
        lo_close(FConnection->Handle(), FFd);
}

void TPgLargeObject::CheckTransaction() const
{
    if (!FConnection->Connected())
        throw EPgError(QStringLiteral("Not connected to the database server"), QStringLiteral("08003"), QString(), false);
    if (!FConnection->InTransaction())
        DatabaseError(QStringLiteral("Large objects can only be used inside a transaction"));
}

void TPgLargeObject::CheckOpen() const
{
    CheckTransaction();
    if (FFd < 0)
        DatabaseError(QStringLiteral("The large object %1 is not open").arg(FOid));
}

void TPgLargeObject::Fail(const QString& what) const
{
    // libpq keeps just the message of its latest operation, so Fail has to follow the failed call
    // directly, with no other call on the connection between them.
    const QString err = ConnError(FConnection->Handle());
    throw EPgError(QStringLiteral("%1 of large object %2 failed: %3").arg(what).arg(FOid).arg(err), QString(),
                   what, PQstatus(FConnection->Handle()) == CONNECTION_OK);
}

quint32 TPgLargeObject::Create()
{
    CheckTransaction();
    // The new object is made before the old descriptor is closed, so a failed creation leaves this
    // one as it was.
    const ::Oid oid = lo_creat(FConnection->Handle(), INV_READ | INV_WRITE);
    if (oid == 0)
        Fail(QStringLiteral("Creation"));
    if (FFd >= 0)
        Close();
    FOid = oid;
    return oid;
}

void TPgLargeObject::Open(TMode mode)
{
    CheckTransaction();
    if (FFd >= 0)
        Close();
    // The mode is passed on unchanged, so the values of TMode must stay equal to libpq's INV_READ
    // and INV_WRITE bits.
    const int fd = lo_open(FConnection->Handle(), FOid, int(mode));
    if (fd < 0)
        Fail(QStringLiteral("Opening"));
    FFd = fd;
}

void TPgLargeObject::Close()
{
    if (FFd < 0)
        return;
    const int fd = FFd;
    // Cleared before the call that may fail, so that after an exception the object counts as
    // closed and the destructor does not close the descriptor again.
    FFd = -1;
    if (FConnection->Connected() && FConnection->InTransaction() && lo_close(FConnection->Handle(), fd) < 0)
        Fail(QStringLiteral("Closing"));
}

int TPgLargeObject::Read(char* data, int size)
{
    CheckOpen();
    const int n = lo_read(FConnection->Handle(), FFd, data, size_t(size));
    if (n < 0)
        Fail(QStringLiteral("Reading"));
    return n;
}

void TPgLargeObject::Write(const char* data, int size)
{
    CheckOpen();
    int done = 0;
    while (done < size) {
        const int n = lo_write(FConnection->Handle(), FFd, data + done, size_t(size - done));
        // lo_write may take only part of the data, hence the loop; a result of 0 is treated as a
        // failure because the loop would otherwise never end.
        if (n <= 0)
            Fail(QStringLiteral("Writing"));
        done += n;
    }
}

qint64 TPgLargeObject::Seek(qint64 offset, int whence)
{
    CheckOpen();
    const pg_int64 r = lo_lseek64(FConnection->Handle(), FFd, offset, whence);
    if (r < 0)
        Fail(QStringLiteral("Seeking"));
    return r;
}

qint64 TPgLargeObject::Tell() const
{
    CheckOpen();
    const pg_int64 r = lo_tell64(FConnection->Handle(), FFd);
    if (r < 0)
        Fail(QStringLiteral("Telling the position"));
    return r;
}

qint64 TPgLargeObject::Size()
{
    // Measured by moving to the end and back: at position 100 of a 5000-byte object it returns
    // 5000 and leaves the position at 100.
    const qint64 here = Tell();
    const qint64 end = Seek(0, SEEK_END);
    Seek(here, SEEK_SET);
    return end;
}

void TPgLargeObject::Truncate(qint64 size)
{
    CheckOpen();
    if (lo_truncate64(FConnection->Handle(), FFd, size) < 0)
        Fail(QStringLiteral("Truncating"));
}

void TPgLargeObject::Unlink()
{
    CheckTransaction();
    // FOid is kept after the deletion, so Oid() still returns the number of the removed object
    // until Create sets another.
    if (FFd >= 0)
        Close();
    if (lo_unlink(FConnection->Handle(), FOid) < 0)
        Fail(QStringLiteral("Deleting"));
}

qint64 TPgLargeObject::ReadTo(QIODevice* device, int chunkSize)
{
    CheckOpen();
    if (!device)
        return 0;
    if (chunkSize <= 0)
        chunkSize = DefaultChunkSize;
    // One buffer for all pieces: memory stays at one chunk whatever the size.
    QByteArray buf(chunkSize, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        // With the default chunk a 5 MiB object arrives as 2, 2 and 1 MiB, and the next read
        // returns 0 and ends the loop.
        const int n = Read(buf.data(), chunkSize);
        if (n == 0)
            break;
        if (device->write(buf.constData(), n) != n)
            throw EInOutError(QStringLiteral("Cannot write large object %1: %2").arg(FOid).arg(device->errorString()));
        total += n;
    }
    return total;
}

qint64 TPgLargeObject::WriteFrom(QIODevice* device, int chunkSize)
{
    CheckOpen();
    if (!device)
        return 0;
    if (chunkSize <= 0)
        chunkSize = DefaultChunkSize;
    QByteArray buf(chunkSize, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 n = device->read(buf.data(), chunkSize);
        if (n < 0)
            throw EInOutError(QStringLiteral("Cannot read for large object %1: %2").arg(FOid).arg(device->errorString()));
        if (n == 0) {
            // A sequential device may just have nothing yet.
            if (device->isSequential() && !device->atEnd() && device->waitForReadyRead(30000))
                continue;
            break;
        }
        Write(buf.constData(), int(n));
        total += n;
    }
    return total;
}
