// Writing and reading a contract document of about 1 MB (addresses with their municipality,
// country and complementary data), against writing the same elements with libxml2's text
// writer directly.

#include "soap_contracts/ContractNamespaces.h"
#include "soap_contracts/Units.h"
#include "soap_contracts/WSNFe/Localidades.h"

#include <benchmark/benchmark.h>
#include <libxml/xmlwriter.h>

namespace {

using namespace talvo::soap;

class Lista2 : public TRemotable {
    TALVO_REMOTABLE(Lista2)
public:
    Member<Array<WSNFe::Endereco2*>> Enderecos;
};
TALVO_REMOTABLE_CLASS(Lista2, TRemotable, TALVO_PROP(Enderecos, OptNil))

constexpr int Count = 2400; // about 1 MB of XML

const std::string& ns()
{
    static const std::string value = dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Localidade");
    return value;
}

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InicializaContratosSOAP();
    remTypeRegistry().RegisterXSClass(Lista2::staticClassInfo(), ns(), "Lista2", "Lista");
    remTypeRegistry().RegisterExternalPropName(Lista2::staticClassInfo(), "Enderecos", "[ArrayItemName=\"Endereco\"]");
}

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
    const std::string text = objectToXml(*makeList(), "Lista");
    for (auto _ : state) {
        auto back = objectFromXml<Lista2>(text);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_ContractRead)->Unit(benchmark::kMillisecond);

void BM_LibXml2TextWriter(benchmark::State& state)
{
    const xmlChar* n = BAD_CAST ns().c_str();
    const xmlChar* root = BAD_CAST "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor";
    std::size_t bytes = 0;
    for (auto _ : state) {
        xmlBufferPtr buf = xmlBufferCreate();
        xmlTextWriterPtr w = xmlNewTextWriterMemory(buf, 0);
        xmlTextWriterStartDocument(w, "1.0", "utf-8", nullptr);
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
        xmlTextWriterEndDocument(w);
        xmlFreeTextWriter(w);
        bytes = std::size_t(xmlBufferLength(buf));
        xmlBufferFree(buf);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_LibXml2TextWriter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
