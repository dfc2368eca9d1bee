#pragma once
// Writing hand-built record bytes as a data file of a given version and
// reading them back through a record, for the record tests of data/.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/DataFile.h"
#include "framework/DataVersion.h"
#include "support/ByteBuilder.h"
#include "support/ReportLogFixture.h"
#include "support/TestFiles.h"

class cRecordFixture : public cReportLogTest {
protected:
    std::string Path() const { return m_Dir.File("rec.dat"); }

    // Loads body (the record bytes) from a file stamped with version.
    template <class R>
    eLoadResult LoadBody(R& record, int32_t version, const cByteBuilder& body)
    {
        cByteBuilder file;
        file.I32(version).Raw(body.Bytes());
        if (!WriteFileBytes(Path(), file.Bytes())) {
            ADD_FAILURE() << "cannot write " << Path();
            return eLoadResult::Missing;
        }
        return record.Load(Path());
    }

    // The record's bytes as saved, without the version stamp.
    template <class R>
    std::vector<uint8_t> SavedBody(R& record)
    {
        if (!record.Save(Path())) {
            return {};
        }
        std::vector<uint8_t> bytes = ReadFileBytes(Path());
        return bytes.size() < 4 ? bytes : std::vector<uint8_t>(bytes.begin() + 4, bytes.end());
    }
};
