/*
 * Turns the current row of a data set into the JSON object for the bank-slip service, driven by
 * tables instead of code per member. Each ListaCampos function builds its table on first call
 * through one of two helpers and then returns the same constant list. MontaObjeto walks a list and
 * hands each mapping to AdicionaMembro, which looks the column up by name, picks the conversion
 * from the mapping's type and writes one member. The row is only read, so the caller places the
 * data set on the wanted row beforehand.
 */
#include "finance/receivables/slips/UDeDadosParaJSON.h"

#include "platform/db/DataSet.h"
#include "platform/format/Numbers.h"

namespace talvo::finance {

namespace {

// Gives every pair in the call the same type, so a list with mixed types is put together from
// several calls. The column name serves both as the item's key and as the name looked up in the
// row.
ListaCampos porColuna(std::initializer_list<std::pair<const char*, const char*>> colunas, TJSONTipoCampo tipo)
{
    ListaCampos lista;
    for (auto [coluna, membro] : colunas)
        lista.append({QString::fromLatin1(coluna), TDeDadosParaJSON(QString::fromLatin1(coluna), QString::fromLatin1(membro), tipo)});
    return lista;
}

// Lists whose keys are the service's member names and whose mappings carry only a type.
ListaCampos soChaves(std::initializer_list<std::pair<const char*, TJSONTipoCampo>> chaves)
{
    // Column and member name both stay empty in the mapping, so the service's name stands only in
    // chave, which AdicionaMembro does not read.
    ListaCampos lista;
    for (auto [chave, tipo] : chaves)
        lista.append({QString::fromLatin1(chave), TDeDadosParaJSON(QString(), QString(), tipo)});
    return lista;
}

} // namespace

const ListaCampos& ListaCamposBoleto()
{
    // The lambda lets a list made of several pieces initialise a constant static. The language
    // runs it once, even when threads race for the first call, and the returned reference stays
    // valid between calls.
    static const ListaCampos lista = [] {
        // The two dates here are mapped as tpString, so they go out as the column's own text and
        // not in the dd-MM-yyyy form of the date types. Entries such as SacadoTelefone use the
        // member's name as the column name: they carry a value only when the statement returns a
        // column with that name, otherwise an empty string.
        ListaCampos l = porColuna({{"LOCAL_PAGAMENTO", "TituloLocalPagamento"},
                                   {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero"},
                                   {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV"},
                                   {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero"},
                                   {"CODIGO_BANCO", "CedenteContaCodigoBanco"},
                                   {"CNPJ_CLIENTE", "SacadoCPFCNPJ"},
                                   {"EMAIL_FINANCEIRO", "SacadoEmail"},
                                   {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero"},
                                   {"BAIRRO", "SacadoEnderecoBairro"},
                                   {"CEP", "SacadoEnderecoCep"},
                                   {"CIDADE", "SacadoEnderecoCidade"},
                                   {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento"},
                                   {"ENDERECO", "SacadoEnderecoLogradouro"},
                                   {"SacadoEnderecoPais", "SacadoEnderecoPais"},
                                   {"UF", "SacadoEnderecoUf"},
                                   {"NOME_CLIENTE", "SacadoNome"},
                                   {"SacadoTelefone", "SacadoTelefone"},
                                   {"SacadoCelular", "SacadoCelular"},
                                   {"DATA_EMISSAO", "TituloDataEmissao"},
                                   {"DATA_VENCIMENTO", "TituloDataVencimento"},
                                   {"NUMERO_TITULO_BANCO", "TituloNossoNumero"},
                                   {"NUMERO_TITULO", "TituloNumeroDocumento"}},
                                  tpString);
        // Stands between the two calls because it is the one member with the money type and the
        // list keeps the order of its items.
        l.append({QStringLiteral("VALOR"), TDeDadosParaJSON(QStringLiteral("VALOR"), QStringLiteral("TituloValor"), tpMoney)});
        // A pair with an empty column reserves a member that goes out as an empty string whatever
        // the row holds. Those items also share the empty key, so a search by chave cannot tell
        // them apart. Member names are copied letter for letter, which is why titulocodprotesto
        // stays in lower case.
        l += porColuna({{"ACEITE_COBRANCA", "TituloAceite"},
                        {"TituloDocEspecie", "TituloDocEspecie"},
                        {"", "TituloCodDesconto"},
                        {"DATA_DESCONTO", "TituloDataDesconto"},
                        {"DESCONTO", "TituloValorDescontoTaxa"},
                        {"", "TituloCodDesconto2"},
                        {"", "TituloDataDesconto2"},
                        {"", "TituloValorDescontoTaxa2"},
                        {"", "TituloCodigoJuros"},
                        {"", "TituloDataJuros"},
                        {"", "TituloValorJuros"},
                        {"TituloCodigoMulta", "TituloCodigoMulta"},
                        {"TituloDataMulta", "TituloDataMulta"},
                        {"MULTA", "TituloValorMultaTaxa"},
                        {"CODIGO_PROTESTO", "titulocodprotesto"},
                        {"DIAS_PROTESTO", "TituloPrazoProtesto"},
                        {"", "TituloCodBaixaDevolucao"},
                        {"", "TituloPrazoBaixa"},
                        {"", "TituloSacadorAvalista"},
                        {"", "TituloSacadorAvalistaEndereco"},
                        {"", "TituloSacadorAvalistaCidade"},
                        {"", "TituloSacadorAvalistaCEP"},
                        {"", "TituloSacadorAvalistaUF"},
                        {"", "TituloInscricaoSacadorAvalista"},
                        {"", "TituloEmissaoBoleto"},
                        {"", "TituloCategoria"},
                        {"", "TituloPostagemBoleto"},
                        {"", "TituloCodEmissaoBloqueto"},
                        {"", "TituloOutrosAcrescimos"},
                        {"", "TituloInformacoesAdicionais"},
                        {"", "TituloInstrucoes"},
                        {"", "TituloParcela"},
                        {"", "TituloVariacaoCarteira"},
                        {"", "TituloCodigoReferencia"},
                        {"", "TituloTipoCobranca"}},
                       tpString);
        // Without a column named hibrido in the row, this member is sent as false.
        l.append({QStringLiteral("hibrido"), TDeDadosParaJSON(QStringLiteral("hibrido"), QStringLiteral("hibrido"), tpBoolean)});
        return l;
    }();
    return lista;
}

const ListaCampos& ListaCamposPdf()
{
    // When the row lacks the column, TipoImpressao is sent as 0.
    static const ListaCampos lista = porColuna({{"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao"}}, tpInteger);
    return lista;
}

const ListaCampos& ListaCamposCedente()
{
    static const ListaCampos lista = soChaves({{"CedenteRazaoSocial", tpString},
                                               {"CedenteNomeFantasia", tpString},
                                               {"CedenteCPFCNPJ", tpString},
                                               {"CedenteEnderecoLogradouro", tpString},
                                               {"CedenteEnderecoNumero", tpString},
                                               {"CedenteEnderecoComplemento", tpString},
                                               {"CedenteEnderecoBairro", tpString},
                                               {"CedenteEnderecoCEP", tpString},
                                               {"CedenteEnderecoCidadeIBGE", tpString},
                                               {"CedenteTelefone", tpString},
                                               {"CedenteEmail", tpString}});
    return lista;
}

const ListaCampos& ListaCamposConta()
{
    static const ListaCampos lista = soChaves({{"ContaCodigoBanco", tpString},
                                               {"ContaAgencia", tpString},
                                               {"ContaAgenciaDV", tpString},
                                               {"ContaNumero", tpString},
                                               {"ContaNumeroDV", tpString},
                                               {"ContaTipo", tpString},
                                               {"ContaCodigoBeneficiario", tpString},
                                               {"ContaCodigoEmpresa", tpString},
                                               {"ContaValidacaoAtiva", tpBoolean},
                                               {"ContaImpressaoAtualizada", tpBoolean}});
    return lista;
}

const ListaCampos& ListaCamposConvenio()
{
    static const ListaCampos lista = soChaves({{"ConvenioNumero", tpString},
                                               {"ConvenioDescricao", tpString},
                                               {"ConvenioCarteira", tpString},
                                               {"ConvenioEspecie", tpString},
                                               {"ConvenioPadraoCNAB", tpString},
                                               {"ConvenioReiniciarDiariamente", tpBoolean},
                                               {"ConvenioNumeroRemessa", tpString},
                                               {"ConvenioUtilizaVan", tpBoolean},
                                               {"Conta", tpInteger},
                                               {"ConvenioDensidaDeRemessa", tpInteger},
                                               {"ConvenioApiId", tpString},
                                               {"ConvenioApiKey", tpString},
                                               {"ConvenioApiSecret", tpString},
                                               {"ConvenioEstacao", tpString},
                                               {"ConvenioNossoNumeroBanco", tpBoolean}});
    return lista;
}

void AdicionaMembro(json::Json& objeto, const TDeDadosParaJSON& item, const db::DataSet& dados)
{
    const std::string membro = item.NomeColunaAPI().toStdString();
    // An empty column name skips the lookup and shares the path of a column the row does not have.
    const db::Field* campo = item.NomeColunaDataSet().isEmpty() ? nullptr : dados.FindField(item.NomeColunaDataSet());
    if (!campo) {
        // The default branch gives the number 0 to tpNumeric, tpInteger and tpMoney. For money the
        // JSON type therefore differs from a column that was found, which yields text.
        switch (item.TipoDoCampoJSON()) {
        case tpString: objeto[membro] = ""; break;
        case tpBoolean: objeto[membro] = false; break;
        case tpDate:
        case tpDateTime: objeto[membro] = nullptr; break;
        default: objeto[membro] = 0; break;
        }
        // Needed because everything below dereferences campo.
        return;
    }
    const db::FieldType tipo = campo->DataType();
    switch (item.TipoDoCampoJSON()) {
    case tpString:
        // Only the capital Á loses its accent: PARANÁ becomes PARANA, while the Ã of SÃO and a
        // lower-case á pass unchanged.
        objeto[membro] = campo->AsString().replace(QStringLiteral("Á"), QStringLiteral("A")).toStdString();
        break;
    case tpNumeric:
        // A floating-point column is sent as text, an integer column as a JSON number; with
        // another kind the member is left out of the object.
        if (db::isFloatType(tipo))
            objeto[membro] = campo->AsString().toStdString();
        else if (db::isIntegerType(tipo))
            objeto[membro] = campo->AsInteger();
        break;
    case tpInteger: objeto[membro] = campo->AsInteger(); break;
    case tpBoolean:
        if (db::isTextType(tipo)) {
            const QString t = campo->AsString();
            // Only the first character counts: True and yes give true, while S, 1 or a leading
            // blank give false. The empty test must come first, since at(0) needs at least one
            // character.
            objeto[membro] = !t.isEmpty() && QStringLiteral("TtYy").contains(t.at(0));
        } else {
            objeto[membro] = campo->AsBoolean();
        }
        break;
    case tpDate:
    case tpDateTime:
        // A blank date becomes null, the same as an absent column, so no invalid date reaches the
        // formatting.
        if (campo->AsString().trimmed().isEmpty())
            objeto[membro] = nullptr;
        else
            objeto[membro] = campo->AsDateTime()
                                 .toString(item.TipoDoCampoJSON() == tpDate ? QStringLiteral("dd-MM-yyyy")
                                                                            : QStringLiteral("dd-MM-yyyy'T'hh:mm:ss.zzz"))
                                 .toStdString();
        break;
    case tpMoney:
        // The pattern groups thousands and fixes two decimals, so the amount leaves as formatted
        // text. A column that is not floating point, an integer one included, adds no member.
        if (db::isFloatType(tipo))
            objeto[membro] = format::FormatFloat(QStringLiteral("#,##0.00"), campo->AsFloat()).toStdString();
        break;
    }
}

json::Json MontaObjeto(const ListaCampos& lista, const db::DataSet& dados)
{
    // Starting from an explicit object makes an empty list yield an empty object instead of null.
    // The result can hold fewer members than the list has items, because some conversions above
    // write nothing.
    json::Json objeto = json::Json::object();
    for (const ItemLista& item : lista)
        AdicionaMembro(objeto, item.mapa, dados);
    return objeto;
}

} // namespace talvo::finance
