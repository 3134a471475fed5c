// The filter of a dataset: any text is compiled and evaluated over the records, or
// refused with a database error; the records themselves never change.

#include "platform/db/ClientDataSet.h"
#include "platform/db/DbError.h"

#include <cstdint>
#include <cstdlib>

using namespace talvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static db::ClientDataSet* ds = [] {
        auto* d = new db::ClientDataSet;
        d->GetFieldDefs().Add("CODIGO", db::ftInteger);
        d->GetFieldDefs().Add("NOME", db::ftString, 40);
        d->GetFieldDefs().Add("VALOR", db::ftFloat);
        d->CreateDataSet();
        const char* nomes[] = {"ANA", "BRUNO", nullptr};
        for (int i = 0; i < 3; ++i) {
            d->Append();
            d->Fields()[0]->SetAsInteger(i + 1);
            if (nomes[i])
                d->Fields()[1]->SetAsString(QString::fromLatin1(nomes[i]));
            d->Fields()[2]->SetAsFloat(i * 2.5);
            d->Post();
        }
        return d;
    }();
    const QString filter = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    ds->SetFiltered(false);
    ds->SetFilter(filter);
    try {
        ds->SetFiltered(true);
        for (ds->First(); !ds->Eof(); ds->Next())
            (void)ds->Fields()[0]->AsInteger();
    } catch (const db::DatabaseError&) {
    }
    ds->SetFiltered(false);
    if (ds->RecordCount() != 3)
        std::abort(); // filtering changed the records
    return 0;
}
