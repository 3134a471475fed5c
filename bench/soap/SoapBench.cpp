// Writing and reading a contract document of about 1 MB (addresses with their municipality,
// country and complementary data), against writing the same elements with libxml2's text
// writer and reading them back with its text reader into plain records. The ratio of the
// contract layer's write and read to libxml2's comes out as a counter of the last
// benchmark, from medians measured in the same run.

#include "soap_contracts/ContractNamespaces.h"
#include "soap_contracts/Units.h"
#include "soap_contracts/WSNFe/Localidades.h"

#include <benchmark/benchmark.h>
#include <libxml/xmlreader.h>
#include <libxml/xmlwriter.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace talvo::soap;

// The root of the measured document: a single member holding the addresses, so that nearly all the
// work lies in the repeated items.
class Lista2 : public TRemotable {
    TALVO_REMOTABLE(Lista2)
public:
    Member<Array<WSNFe::Endereco2*>> Enderecos;
};
TALVO_REMOTABLE_CLASS(Lista2, TRemotable, TALVO_PROP(Enderecos, OptNil))

constexpr int Count = 2400; // about 1 MB of XML

// The string is static, so the pointer libxml2Write takes from c_str() stays valid after the call.
const std::string& ns()
{
    static const std::string value = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Localidade");
    return value;
}

// Each benchmark that uses the contract layer calls this first, so any one of them can be run
// alone through a filter; the flag keeps the registration to one time per process.
void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InicializaContratosSOAP();
    remTypeRegistry().RegisterXSClass(Lista2::staticClassInfo(), ns(), "Lista2", "Lista");
    // Names the array's items Endereco, the element name libxml2Write spells out by hand and
    // libxml2Read looks for to start a record.
    remTypeRegistry().RegisterExternalPropName(Lista2::staticClassInfo(), "Enderecos", "[ArrayItemName=\"Endereco\"]");
}

// The values set here are repeated by hand in libxml2Write. A field added or changed on one side
// only would make the two sides handle different documents and skew the ratio. For i = 7 both give
// Bairro 7, Codigo 7 and Numero 7.
std::unique_ptr<Lista2> makeList()
{
    auto list = std::make_unique<Lista2>();
    Array<WSNFe::Endereco2*> items;
    for (int i = 0; i < Count; ++i) {
        auto* e = new WSNFe::Endereco2;
        e->Bairro = QString("Bairro %1").arg(i);
        e->CEP = "85800-000";
        auto* cidade = new WSNFe::Localidade2;
        cidade->Codigo = i;
        cidade->Descricao = "Cascavel";
        cidade->IBGE = 4104808;
        auto* pais = new WSNFe::Pais2;
        pais->CodigoPais = 1058;
        pais->NomePais = "Brasil";
        cidade->Pais = pais;
        cidade->SiglaUF = "PR";
        e->Cidade = cidade;
        e->Logradouro = "Rua Paraná";
        e->Numero = QString::number(i);
        e->Telefone = "4532220000";
        items.push_back(e);
    }
    list->Enderecos = items;
    return list;
}

void BM_ContractWriteRead(benchmark::State& state)
{
    setUp();
    const auto list = makeList();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The text and the object read back live inside the loop, so their destruction is timed
        // along with the write and the read.
        const std::string text = objectToXml(*list, "Lista");
        auto back = objectFromXml<Lista2>(text);
        bytes = text.size();
        benchmark::DoNotOptimize(back);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ContractWriteRead)->Unit(benchmark::kMillisecond);

void BM_ContractWrite(benchmark::State& state)
{
    setUp();
    const auto list = makeList();
    for (auto _ : state) {
        std::string text = objectToXml(*list, "Lista");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ContractWrite)->Unit(benchmark::kMillisecond);

// The reading half alone: the document model and the objects built from it.
void BM_ContractRead(benchmark::State& state)
{
    setUp();
    // The temporary list lives until the end of this statement, long enough to be written; only
    // the text is kept for the loop.
    const std::string text = objectToXml(*makeList(), "Lista");
    for (auto _ : state) {
        auto back = objectFromXml<Lista2>(text);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_ContractRead)->Unit(benchmark::kMillisecond);

// The document as libxml2's text writer writes it.
std::string libxml2Write()
{
    const xmlChar* n = BAD_CAST ns().c_str();
    const xmlChar* root = BAD_CAST "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor";
    xmlBufferPtr buf = xmlBufferCreate();
    xmlTextWriterPtr w = xmlNewTextWriterMemory(buf, 0);
    xmlTextWriterStartDocument(w, "1.0", "utf-8", nullptr);
    // With no prefix, the namespace becomes the default one, so the unprefixed elements below
    // belong to it.
    xmlTextWriterStartElementNS(w, nullptr, BAD_CAST "Lista", n);
    xmlTextWriterWriteAttributeNS(w, BAD_CAST "xmlns", BAD_CAST "xsi", nullptr,
                                  BAD_CAST "http://www.w3.org/2001/XMLSchema-instance");
    xmlTextWriterStartElement(w, BAD_CAST "Enderecos");
    for (int i = 0; i < Count; ++i) {
        const std::string bairro = "Bairro " + std::to_string(i);
        const std::string num = std::to_string(i);
        xmlTextWriterStartElement(w, BAD_CAST "Endereco");
        xmlTextWriterWriteElement(w, BAD_CAST "Bairro", BAD_CAST bairro.c_str());
        xmlTextWriterWriteElement(w, BAD_CAST "CEP", BAD_CAST "85800-000");
        xmlTextWriterStartElement(w, BAD_CAST "Cidade");
        // Declared on each Cidade rather than once at the root, so the declaration is repeated
        // 2400 times. The children carry ns1: as part of their literal names; CodigoPais and
        // NomePais have no prefix and fall back to the default namespace.
        xmlTextWriterWriteAttributeNS(w, BAD_CAST "xmlns", BAD_CAST "ns1", nullptr, root);
        xmlTextWriterWriteElement(w, BAD_CAST "ns1:Codigo", BAD_CAST num.c_str());
        xmlTextWriterWriteElement(w, BAD_CAST "ns1:Descricao", BAD_CAST "Cascavel");
        xmlTextWriterWriteElement(w, BAD_CAST "ns1:IBGE", BAD_CAST "4104808");
        xmlTextWriterStartElement(w, BAD_CAST "ns1:Pais");
        xmlTextWriterWriteElement(w, BAD_CAST "CodigoPais", BAD_CAST "1058");
        xmlTextWriterWriteElement(w, BAD_CAST "NomePais", BAD_CAST "Brasil");
        xmlTextWriterEndElement(w);
        xmlTextWriterWriteElement(w, BAD_CAST "ns1:SiglaUF", BAD_CAST "PR");
        xmlTextWriterEndElement(w);
        xmlTextWriterWriteElement(w, BAD_CAST "Logradouro", BAD_CAST "Rua Paraná");
        xmlTextWriterWriteElement(w, BAD_CAST "Numero", BAD_CAST num.c_str());
        xmlTextWriterWriteElement(w, BAD_CAST "Telefone", BAD_CAST "4532220000");
        xmlTextWriterEndElement(w);
    }
    // Also closes the elements still open, Enderecos and Lista.
    xmlTextWriterEndDocument(w);
    // The writer goes before the buffer is read, so that anything it still holds has reached the
    // buffer.
    xmlFreeTextWriter(w);
    // Copies the content by length, since xmlBufferFree then releases the memory it points to.
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(buf)), std::size_t(xmlBufferLength(buf)));
    xmlBufferFree(buf);
    return text;
}

// What libxml2's reader fills: the same addresses as plain records.
struct PlainEndereco {
    std::string bairro, cep, descricao, siglaUF, nomePais, logradouro, numero, telefone;
    int codigo = 0, ibge = 0, codigoPais = 0;
};

// Reads the document with libxml2's text reader, element by element, each text into
// its field by the element's local name.
std::vector<PlainEndereco> libxml2Read(const std::string& text)
{
    std::vector<PlainEndereco> out;
    xmlTextReaderPtr r = xmlReaderForMemory(text.data(), int(text.size()), nullptr, "utf-8", 0);
    std::string field;
    // Read returns 1 for each node, 0 at the end and -1 on an error. An error therefore just ends
    // the loop and leaves fewer records, which the count check in BM_LibXml2TextReader notices.
    while (xmlTextReaderRead(r) == 1) {
        const int type = xmlTextReaderNodeType(r);
        if (type == XML_READER_TYPE_ELEMENT) {
            const char* name = reinterpret_cast<const char*>(xmlTextReaderConstLocalName(r));
            // The record is opened by its start tag, so the texts that follow go to out.back()
            // until the next Endereco.
            if (std::strcmp(name, "Endereco") == 0)
                out.emplace_back();
            // Copied into a string because the name is needed at the next node, the text, after
            // the reader has moved on. Local names drop the prefix: ns1:Codigo arrives as Codigo.
            field = name;
        } else if (type == XML_READER_TYPE_TEXT && !out.empty()) {
            // The reader owns this value only until the next read, so each branch copies or
            // converts it at once. Whole names are compared, which keeps Codigo apart from
            // CodigoPais.
            const char* v = reinterpret_cast<const char*>(xmlTextReaderConstValue(r));
            PlainEndereco& e = out.back();
            if (field == "Bairro") e.bairro = v;
            else if (field == "CEP") e.cep = v;
            else if (field == "Codigo") e.codigo = std::atoi(v);
            else if (field == "Descricao") e.descricao = v;
            else if (field == "IBGE") e.ibge = std::atoi(v);
            else if (field == "CodigoPais") e.codigoPais = std::atoi(v);
            else if (field == "NomePais") e.nomePais = v;
            else if (field == "SiglaUF") e.siglaUF = v;
            else if (field == "Logradouro") e.logradouro = v;
            else if (field == "Numero") e.numero = v;
            else if (field == "Telefone") e.telefone = v;
        }
    }
    xmlFreeTextReader(r);
    return out;
}

void BM_LibXml2TextWriter(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = libxml2Write();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_LibXml2TextWriter)->Unit(benchmark::kMillisecond);

void BM_LibXml2TextReader(benchmark::State& state)
{
    // Written once, before the loop, so only the reading is timed.
    const std::string text = libxml2Write();
    for (auto _ : state) {
        auto back = libxml2Read(text);
        if (back.size() != std::size_t(Count))
            state.SkipWithError("wrong record count");
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_LibXml2TextReader)->Unit(benchmark::kMillisecond);

// Takes the samples by value, so sorting leaves the caller's order alone. Needs at least one
// sample. With an even count it gives the upper of the middle two: for 1, 2, 3, 4 it returns 3.
double medianMs(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The thread's processor time in ms: what a shared machine lends to other work between
// the two sides does not count against either.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    // Seconds and nanoseconds both become ms: 2 s and 500000000 ns give 2500.
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Both sides alternately in one benchmark, so that the ratio of their medians sees the
// same machine: the contract layer's write and read over libxml2's.
void BM_ContractOverLibXml2(benchmark::State& state)
{
    setUp();
    const auto list = makeList();
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        double start = cpuMs();
        {
            // The inner block ends before the clock is read again, so freeing the text and the
            // objects counts as part of this side; the libxml2 block below is laid out alike.
            const std::string text = objectToXml(*list, "Lista");
            auto back = objectFromXml<Lista2>(text);
            benchmark::DoNotOptimize(back);
        }
        ours.push_back(cpuMs() - start);
        // Taken afresh, so that the push_back above is charged to neither side.
        start = cpuMs();
        {
            const std::string text = libxml2Write();
            auto back = libxml2Read(text);
            benchmark::DoNotOptimize(back);
        }
        theirs.push_back(cpuMs() - start);
    }
    state.counters["contract_ms"] = medianMs(ours);
    state.counters["libxml2_ms"] = medianMs(theirs);
    // Above 1 the contract layer is the slower: medians of 30 ms and 10 ms give 3.
    state.counters["ratio"] = medianMs(ours) / medianMs(theirs);
}
BENCHMARK(BM_ContractOverLibXml2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
