/*
 * Exports a grid to a spreadsheet file, as XLSX through libxlsxwriter or as XLS built here byte by
 * byte. The model or view is first read into a PlanilhaGrid of headings and rows, and both writers
 * class its values with celula, so they agree on what is a number, a date or an empty cell. For
 * XLS, livroBiff produces the record stream and arquivoComposto wraps it in a compound file. Both
 * routes write a temporary file beside the target and rename it over the target only once the
 * writing has succeeded; failures are thrown as std::runtime_error.
 */
#include "frame/PlanilhaGrid.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryFile>
#include <QTreeView>

#include <xlsxwriter.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace talvo::frame {

namespace {

// ---------------------------------------------------------------- the grid's content

QVariant valorCelula(const QModelIndex& indice)
{
    // The edit role comes first so that a number or date reaches celula with its type instead of
    // as formatted text. Display text is used only when the edit role gives an invalid variant; a
    // valid but null one goes on to the check state.
    QVariant valor = indice.data(Qt::EditRole);
    if (!valor.isValid())
        valor = indice.data(Qt::DisplayRole);
    if (valor.isValid() && !valor.isNull())
        return valor;
    // A check-box column holds its state, not a value.
    const QVariant marca = indice.data(Qt::CheckStateRole);
    // A partially checked box is exported as false.
    if (marca.isValid())
        return QVariant(marca.toInt() == Qt::Checked);
    return {};
}

// Walks the model depth first: a group G with records a and b gives the rows G, a, b. The same
// columns are read at every level.
void acrescentaLinhas(const QAbstractItemModel& modelo, const QModelIndex& pai, const std::vector<int>& colunas,
                      PlanilhaGrid& planilha)
{
    // A list read as it scrolls is exported whole.
    while (modelo.canFetchMore(pai))
        const_cast<QAbstractItemModel&>(modelo).fetchMore(pai);
    for (int linha = 0; linha < modelo.rowCount(pai); ++linha) {
        std::vector<QVariant> celulas;
        celulas.reserve(colunas.size());
        for (int coluna : colunas)
            celulas.push_back(valorCelula(modelo.index(linha, coluna, pai)));
        planilha.linhas.push_back(std::move(celulas));
        // Groups are exported expanded: the records of a group follow its row.
        const QModelIndex filho = modelo.index(linha, 0, pai);
        if (modelo.hasChildren(filho))
            acrescentaLinhas(modelo, filho, colunas, planilha);
    }
}

// Headings and cells follow the order of colunas, so titulos[i] heads cell i of every row.
PlanilhaGrid planilha(const QAbstractItemModel& modelo, const std::vector<int>& colunas)
{
    PlanilhaGrid p;
    for (int coluna : colunas)
        p.titulos << modelo.headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
    acrescentaLinhas(modelo, QModelIndex(), colunas, p);
    return p;
}

// ---------------------------------------------------------------- cell kinds

enum class Tipo { Vazio, Texto, Numero, Logico, Data, DataHora };

// texto is read only for Texto; numero holds the number, the 0 or 1 of a Logico, or the day count
// of a date.
struct Celula {
    Tipo tipo = Tipo::Vazio;
    QString texto;
    double numero = 0;
};

// Excel's limit for the text of one cell. It also keeps the length within the 16-bit count that an
// XLS string carries.
constexpr int kMaxTextoCelula = 32767;

// Excel counts days from 30/12/1899; dates before 1900 it cannot hold go as text.
Celula celula(const QVariant& valor)
{
    Celula c;
    if (!valor.isValid() || valor.isNull())
        return c;
    auto comoData = [&c](const QDateTime& dh) {
        // An invalid date ends as an empty cell, a valid one before 1900 as text.
        if (!dh.isValid() || dh.date().year() < 1900) {
            c.tipo = Tipo::Texto;
            c.texto = dh.isValid() ? dh.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
            if (c.texto.isEmpty())
                c.tipo = Tipo::Vazio;
            return;
        }
        const qint64 dias = QDate(1899, 12, 30).daysTo(dh.date());
        const int segundos = dh.time().msecsSinceStartOfDay() / 1000;
        // The time is a fraction of the day: 01/03/1900 12:00:00 is 61 + 43200/86400 = 61.5.
        // Milliseconds are dropped, and a date-time at midnight is shown as a plain date.
        c.numero = double(dias) + segundos / 86400.0;
        c.tipo = segundos == 0 ? Tipo::Data : Tipo::DataHora;
    };
    switch (valor.typeId()) {
    case QMetaType::Bool:
        c.tipo = Tipo::Logico;
        c.numero = valor.toBool() ? 1 : 0;
        return c;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        c.numero = valor.toDouble();
        // A spreadsheet cell holds no "not a number"; leave it empty.
        c.tipo = std::isfinite(c.numero) ? Tipo::Numero : Tipo::Vazio;
        return c;
    case QMetaType::QDate:
        comoData(QDateTime(valor.toDate(), QTime(0, 0)));
        return c;
    case QMetaType::QDateTime:
        comoData(valor.toDateTime());
        return c;
    // Other types go by their string form; one that has none gives an empty cell.
    default:
        c.texto = valor.toString().left(kMaxTextoCelula);
        c.tipo = c.texto.isEmpty() ? Tipo::Vazio : Tipo::Texto;
        return c;
    }
}

// These are Excel masks, not Qt ones: "mm" is the month in the date part and the minutes after
// "hh".
const char* const kFormatoData = "dd/mm/yyyy";
const char* const kFormatoDataHora = "dd/mm/yyyy hh:mm:ss";

// Sheet names: at most 31 characters, none of []:*?/\ and never empty.
QString nomeAbaValido(const QString& nome)
{
    QString n = nome;
    for (QChar& ch : n)
        if (QStringLiteral("[]:*?/\\").contains(ch))
            ch = QLatin1Char('_');
    // Cutting before trimming also removes a blank left at the end by the cut.
    n = n.left(31).trimmed();
    return n.isEmpty() ? QStringLiteral("Plan1") : n;
}

// A file in the target's folder that takes the place of the target once complete.
class ArquivoTemporario {
public:
    // The file is created in the target's own folder so that the later rename stays within one
    // file system. open() creates it under a unique name, and close() leaves it on disk for the
    // writers to open by that name. If the export throws before the rename, QTemporaryFile's
    // destructor deletes it and the target stays as it was.
    explicit ArquivoTemporario(const QString& destino) : destino_(destino)
    {
        const QFileInfo info(destino);
        temp_.setFileTemplate(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                              QStringLiteral(".XXXXXX"));
        if (!temp_.open())
            throw std::runtime_error(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                                         .arg(destino, temp_.errorString())
                                         .toStdString());
        temp_.close();
    }

    QString caminho() const { return temp_.fileName(); }

    // A replaced file keeps its permissions; a new one gets the usual ones, not the
    // private ones of a temporary file.
    void substituiDestino()
    {
        // Permissions are set before the rename, so the target does not appear under its final
        // name with the private ones.
        const QFileInfo antigo(destino_);
        QFile::setPermissions(caminho(), antigo.exists() ? antigo.permissions()
                                                         : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                               QFileDevice::ReadGroup | QFileDevice::ReadOther);
        std::error_code erro;
        std::filesystem::rename(caminho().toStdString(), destino_.toStdString(), erro);
        if (erro)
            throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                         .arg(destino_, QString::fromStdString(erro.message()))
                                         .toStdString());
    }

private:
    QString destino_;
    QTemporaryFile temp_;
};

// ---------------------------------------------------------------- XLSX

void verificaXlsx(lxw_error erro)
{
    if (erro != LXW_NO_ERROR)
        throw std::runtime_error(std::string("Erro ao exportar o grid: ") + lxw_strerror(erro));
}

// Row 0 takes the headings and the records start at row 1. Each library call is checked, so the
// first error ends the export with an exception.
void gravaXlsx(const PlanilhaGrid& planilha, const QString& caminho)
{
    const QByteArray arquivo = QFile::encodeName(caminho);
    lxw_workbook* livro = workbook_new(arquivo.constData());
    if (!livro)
        throw std::runtime_error("Erro ao exportar o grid: não foi possível criar a planilha");
    // Closes, and so frees, the workbook when an exception leaves the function. It holds a
    // reference to livro, so setting livro to null disarms it.
    struct Fecha {
        lxw_workbook*& livro;
        ~Fecha()
        {
            if (livro)
                workbook_close(livro);
        }
    } fecha{livro};

    const QByteArray aba = nomeAbaValido(planilha.nomeAba).toUtf8();
    lxw_worksheet* folha = workbook_add_worksheet(livro, aba.constData());
    if (!folha)
        throw std::runtime_error("Erro ao exportar o grid: nome de aba inválido");
    lxw_format* titulo = workbook_add_format(livro);
    format_set_bold(titulo);
    lxw_format* data = workbook_add_format(livro);
    format_set_num_format(data, kFormatoData);
    lxw_format* dataHora = workbook_add_format(livro);
    format_set_num_format(dataHora, kFormatoDataHora);

    // Headings do not pass through celula, so they are cut here; libxlsxwriter refuses longer
    // strings with an error.
    for (int col = 0; col < planilha.titulos.size(); ++col)
        verificaXlsx(worksheet_write_string(folha, 0, lxw_col_t(col),
                                            planilha.titulos[col].left(kMaxTextoCelula).toUtf8().constData(),
                                            titulo));
    lxw_row_t linha = 1;
    for (const auto& valores : planilha.linhas) {
        for (std::size_t col = 0; col < valores.size(); ++col) {
            const Celula c = celula(valores[col]);
            const auto coluna = lxw_col_t(col);
            switch (c.tipo) {
            case Tipo::Vazio:
                break;
            case Tipo::Texto:
                verificaXlsx(worksheet_write_string(folha, linha, coluna, c.texto.toUtf8().constData(), nullptr));
                break;
            case Tipo::Numero:
                verificaXlsx(worksheet_write_number(folha, linha, coluna, c.numero, nullptr));
                break;
            case Tipo::Logico:
                verificaXlsx(worksheet_write_boolean(folha, linha, coluna, int(c.numero), nullptr));
                break;
            // A date is stored as an ordinary number; only the cell format makes it read as a
            // date.
            case Tipo::Data:
                verificaXlsx(worksheet_write_number(folha, linha, coluna, c.numero, data));
                break;
            case Tipo::DataHora:
                verificaXlsx(worksheet_write_number(folha, linha, coluna, c.numero, dataHora));
                break;
            }
        }
        ++linha;
    }
    // workbook_close is what writes the file, so its result has to be checked. It frees the
    // workbook even when it fails, so livro is cleared first to keep the guard from closing it a
    // second time.
    lxw_workbook* fechar = livro;
    livro = nullptr;
    verificaXlsx(workbook_close(fechar));
}

// ---------------------------------------------------------------- XLS (BIFF8 in a compound file)

void u8(QByteArray& b, quint8 v) { b.append(char(v)); }
// Low byte first, whatever the machine's own order: 0x0809 is written as 09 08.
void u16(QByteArray& b, quint16 v)
{
    u8(b, quint8(v & 0xFF));
    u8(b, quint8(v >> 8));
}
void u32(QByteArray& b, quint32 v)
{
    u16(b, quint16(v & 0xFFFF));
    u16(b, quint16(v >> 16));
}
void f64(QByteArray& b, double v)
{
    quint64 bits;
    // Copies the IEEE 754 bits unchanged; the low half is written first.
    std::memcpy(&bits, &v, sizeof bits);
    u32(b, quint32(bits & 0xFFFFFFFFu));
    u32(b, quint32(bits >> 32));
}
// One unit per QChar, surrogate pairs included, so QString::size() is the character count to write
// beside these bytes.
QByteArray utf16le(const QString& s)
{
    QByteArray b;
    b.reserve(s.size() * 2);
    for (QChar ch : s)
        u16(b, ch.unicode());
    return b;
}

// A record is its type, the length of its body and the body. The length has 16 bits and the format
// allows kMaxCorpo bytes at most, so a longer body must be split by the caller, as TabelaTextos
// does.
void registro(QByteArray& fluxo, quint16 tipo, const QByteArray& corpo)
{
    u16(fluxo, tipo);
    u16(fluxo, quint16(corpo.size()));
    fluxo.append(corpo);
}

constexpr quint16 rBOF = 0x0809, rEOF = 0x000A, rCODEPAGE = 0x0042, rWINDOW1 = 0x003D, rFONT = 0x0031,
                  rFORMAT = 0x041E, rXF = 0x00E0, rSTYLE = 0x0293, rBOUNDSHEET = 0x0085, rSST = 0x00FC,
                  rCONTINUE = 0x003C, rEXTSST = 0x00FF, rDIMENSIONS = 0x0200, rWINDOW2 = 0x023E,
                  rNUMBER = 0x0203, rLABELSST = 0x00FD, rBOOLERR = 0x0205;
constexpr int kMaxCorpo = 8224;

// tipo tells the workbook globals (0x0005) from a worksheet (0x0010); 0x0600 is the BIFF8 version.
QByteArray bof(quint16 tipo)
{
    QByteArray b;
    u16(b, 0x0600);
    u16(b, tipo);
    u16(b, 0x0DBB);
    u16(b, 0x07CC);
    u32(b, 0);
    u32(b, 0x06);
    return b;
}

QByteArray fonte(bool negrito)
{
    QByteArray b;
    // Font height is in twentieths of a point.
    u16(b, 200); // 10 points
    u16(b, 0);
    u16(b, 0x7FFF);
    u16(b, negrito ? 700 : 400);
    u16(b, 0);
    u8(b, 0);
    u8(b, 0);
    u8(b, 0);
    u8(b, 0);
    const QByteArray nome("Arial");
    u8(b, quint8(nome.size()));
    u8(b, 0);
    b.append(nome);
    return b;
}

// indice is the number by which cell XFs refer to the mask. The masks are ASCII and stored one
// byte per character, so the byte count is also the character count.
QByteArray formato(quint16 indice, const char* mascara)
{
    QByteArray b;
    u16(b, indice);
    const QByteArray m(mascara);
    u16(b, quint16(m.size()));
    u8(b, 0);
    b.append(m);
    return b;
}

// Style XFs have parent 0xFFF; cell XFs name the attributes they set.
QByteArray xf(quint16 fonteXf, quint16 formatoXf, bool estilo, quint8 atributos)
{
    QByteArray b;
    u16(b, fonteXf);
    u16(b, formatoXf);
    // The parent sits in the upper twelve bits: 0xFFF5 is parent 0xFFF with the style and locked
    // bits, 0x0001 is parent 0 with the locked bit.
    u16(b, estilo ? 0xFFF5 : 0x0001);
    u8(b, 0x20); // bottom aligned
    u8(b, 0);
    u8(b, 0);
    u8(b, atributos);
    u32(b, 0);
    u32(b, 0);
    u16(b, 0x20C0); // automatic pattern colours
    return b;
}

// Shared strings, split over CONTINUE records as the format requires: a string's
// header never splits, and the part of its characters that moves on starts with
// its option byte again.
struct TabelaTextos {
    // Complete records with their headers, ready to append to the globals.
    QByteArray registros;
    struct Inicio {
        int registro; // offset of the SST/CONTINUE record inside `registros`
        int noRegistro; // offset of the string from that record's start, header included
    };
    // One entry per text, in the order of textos; livroBiff reads it to build the EXTSST index.
    std::vector<Inicio> inicios;

    // referencias counts the cells that use a string, repeats included, while textos holds each
    // string once.
    TabelaTextos(const std::vector<QString>& textos, quint32 referencias)
    {
        QByteArray corpo;
        u32(corpo, referencias);
        u32(corpo, quint32(textos.size()));
        bool primeiro = true;
        // Closes the pending body as a record: SST the first time, CONTINUE after that. The call
        // at the end writes what is left, which for no texts at all is an SST with just the two
        // counts.
        auto despeja = [&] {
            registro(registros, primeiro ? rSST : rCONTINUE, corpo);
            primeiro = false;
            corpo.clear();
        };
        for (const QString& texto : textos) {
            const QByteArray chars = utf16le(texto);
            // Room is needed for the 3-byte header and, unless the text is empty, its first
            // character: at 8219 bytes the string still starts here (8224), at 8220 it moves to
            // the next record.
            if (corpo.size() + 3 + (chars.isEmpty() ? 0 : 2) > kMaxCorpo)
                despeja();
            // The pending record will begin where registros now ends; the 4 added bytes are its
            // header, which corpo does not hold yet.
            inicios.push_back({int(registros.size()), int(corpo.size()) + 4});
            u16(corpo, quint16(texto.size()));
            u8(corpo, 0x01);
            int pos = 0;
            while (pos < chars.size()) {
                // Rounded down to an even number so that a two-byte character is not split: 5 free
                // bytes take 4.
                const int espaco = (kMaxCorpo - int(corpo.size())) & ~1;
                if (espaco <= 0) {
                    despeja();
                    u8(corpo, 0x01);
                    continue;
                }
                const int parte = std::min(espaco, int(chars.size()) - pos);
                corpo.append(chars.constData() + pos, parte);
                pos += parte;
            }
        }
        despeja();
    }
};

// Builds the whole "Workbook" stream. The cells come first because writing them collects the
// shared strings; the globals follow, with the sheet's offset worked out in advance, and the sheet
// goes last.
QByteArray livroBiff(const PlanilhaGrid& planilha)
{
    const int nLinhas = 1 + int(planilha.linhas.size());
    int nColunas = int(planilha.titulos.size());
    for (const auto& l : planilha.linhas)
        nColunas = std::max(nColunas, int(l.size()));
    // nLinhas includes the heading row, so 65535 records are the most that fit.
    if (nLinhas > 65536 || nColunas > 256)
        throw std::runtime_error(QStringLiteral("O grid tem %1 linhas e %2 colunas; o formato XLS comporta até "
                                                "65536 linhas e 256 colunas. Exporte em XLSX.")
                                     .arg(nLinhas)
                                     .arg(nColunas)
                                     .toStdString());

    // Texts of the cells, each once.
    std::vector<QString> textos;
    QHash<QString, quint32> indiceTexto;
    quint32 referencias = 0;
    // Returns the text's position in textos, adding it on first use: "A", "B", "A" give 0, 1, 0
    // with two texts and three references.
    auto indiceDe = [&](const QString& t) {
        ++referencias;
        auto it = indiceTexto.constFind(t);
        if (it != indiceTexto.constEnd())
            return it.value();
        const auto i = quint32(textos.size());
        textos.push_back(t);
        indiceTexto.insert(t, i);
        return i;
    };

    // Positions of the XF records written further down: fifteen style XFs take 0 to 14, then come
    // cell, date, date-time and heading. Changing that order or number means changing these.
    constexpr quint16 xfCelula = 15, xfData = 16, xfDataHora = 17, xfTitulo = 18;
    QByteArray celulas;
    auto texto = [&](int linha, int col, quint16 xfe, const QString& t) {
        QByteArray b;
        u16(b, quint16(linha));
        u16(b, quint16(col));
        u16(b, xfe);
        // The cut matters for headings, which do not come through celula.
        u32(b, indiceDe(t.left(kMaxTextoCelula)));
        registro(celulas, rLABELSST, b);
    };
    for (int col = 0; col < planilha.titulos.size(); ++col)
        texto(0, col, xfTitulo, planilha.titulos[col]);
    for (std::size_t i = 0; i < planilha.linhas.size(); ++i) {
        const int linha = int(i) + 1;
        const auto& valores = planilha.linhas[i];
        for (std::size_t col = 0; col < valores.size(); ++col) {
            const Celula c = celula(valores[col]);
            QByteArray b;
            u16(b, quint16(linha));
            u16(b, quint16(col));
            switch (c.tipo) {
            case Tipo::Vazio:
                break;
            case Tipo::Texto:
                // texto writes a record of its own, so the b begun above is left unused here.
                texto(linha, int(col), xfCelula, c.texto);
                break;
            case Tipo::Logico:
                u16(b, xfCelula);
                u8(b, quint8(c.numero));
                // The zero marks the byte before it as a boolean rather than an error code.
                u8(b, 0);
                registro(celulas, rBOOLERR, b);
                break;
            case Tipo::Numero:
            case Tipo::Data:
            case Tipo::DataHora:
                u16(b, c.tipo == Tipo::Data ? xfData : c.tipo == Tipo::DataHora ? xfDataHora : xfCelula);
                f64(b, c.numero);
                registro(celulas, rNUMBER, b);
                break;
            }
        }
    }

    // Workbook globals.
    QByteArray globais;
    registro(globais, rBOF, bof(0x0005));
    {
        QByteArray b;
        u16(b, 1200); // UTF-16
        registro(globais, rCODEPAGE, b);
    }
    {
        QByteArray b;
        for (quint16 v : {0, 0, 0x4000, 0x2000, 0x0038, 0, 0, 1, 0x0258})
            u16(b, v);
        registro(globais, rWINDOW1, b);
    }
    // Font 4 does not exist in the format: the fifth record is font 5.
    for (int i = 0; i < 4; ++i)
        registro(globais, rFONT, fonte(false));
    registro(globais, rFONT, fonte(true));
    // 164 is the first index open to custom formats; the xf calls below use the same two numbers.
    registro(globais, rFORMAT, formato(164, kFormatoData));
    registro(globais, rFORMAT, formato(165, kFormatoDataHora));
    for (int i = 0; i < 15; ++i)
        registro(globais, rXF, xf(0, 0, true, 0));
    registro(globais, rXF, xf(0, 0, false, 0));
    registro(globais, rXF, xf(0, 164, false, 0x04));
    registro(globais, rXF, xf(0, 165, false, 0x04));
    registro(globais, rXF, xf(5, 0, false, 0x08));
    {
        QByteArray b;
        u16(b, 0x8000);
        u8(b, 0);
        u8(b, 0xFF);
        registro(globais, rSTYLE, b);
    }

    const QString aba = nomeAbaValido(planilha.nomeAba);
    // BOUNDSHEET holds the offset of the sheet, which lies after records not written yet, so their
    // sizes are computed beforehand. This one is the record header, offset, two bytes, name
    // length, option byte and two bytes per character: 22 for "Plan1".
    const int tamanhoBoundsheet = 4 + 4 + 1 + 1 + 1 + 1 + 2 * int(aba.size());
    const TabelaTextos sst(textos, referencias);
    // At least 8 strings per bucket, and more when needed to stay within 128 buckets: 100 texts
    // give 13 buckets of 8, 2000 give 125 of 16.
    const int porBalde = std::max(8, int((textos.size() + 127) / 128));
    const int baldes = int((textos.size() + porBalde - 1) / porBalde);
    const int tamanhoExtsst = 4 + 2 + 8 * baldes;
    const int inicioSst = int(globais.size()) + tamanhoBoundsheet;
    // The last 4 bytes are the EOF record, a header without a body.
    const int inicioFolha = inicioSst + int(sst.registros.size()) + tamanhoExtsst + 4;

    {
        QByteArray b;
        u32(b, quint32(inicioFolha));
        u8(b, 0);
        u8(b, 0);
        u8(b, quint8(aba.size()));
        u8(b, 0x01);
        b.append(utf16le(aba));
        registro(globais, rBOUNDSHEET, b);
    }
    globais.append(sst.registros);
    {
        QByteArray b;
        u16(b, quint16(porBalde));
        for (int i = 0; i < baldes; ++i) {
            const auto& inicio = sst.inicios[std::size_t(i * porBalde)];
            // Each bucket points to its first string twice: by its position in the whole stream
            // and by its position within its own record.
            u32(b, quint32(inicioSst + inicio.registro + inicio.noRegistro));
            u16(b, quint16(inicio.noRegistro));
            u16(b, 0);
        }
        registro(globais, rEXTSST, b);
    }
    registro(globais, rEOF, {});
    // Checks the sizes computed above in debug builds. A record added before the BOUNDSHEET size
    // is taken is counted by itself; one added after it must also go into inicioFolha, or the
    // sheet would be looked for in the wrong place.
    Q_ASSERT(globais.size() == inicioFolha);

    // The sheet.
    QByteArray folha;
    registro(folha, rBOF, bof(0x0010));
    {
        QByteArray b;
        u32(b, 0);
        // The end bounds are one past the last row and column, which equals the counts.
        u32(b, quint32(nLinhas));
        u16(b, 0);
        u16(b, quint16(nColunas));
        u16(b, 0);
        registro(folha, rDIMENSIONS, b);
    }
    folha.append(celulas);
    {
        QByteArray b;
        for (quint16 v : {0x06B6, 0, 0, 0x0040, 0, 0, 0, 0, 0})
            u16(b, v);
        registro(folha, rWINDOW2, b);
    }
    registro(folha, rEOF, {});

    return globais + folha;
}

// The compound file around the "Workbook" stream: 512-byte sectors, the stream
// first, then one directory sector, the allocation table and, for large files,
// its extension sectors. Streams under 4096 bytes would go to the mini stream, so
// the workbook is padded up to that size instead.
constexpr quint32 kFimCadeia = 0xFFFFFFFE, kLivre = 0xFFFFFFFF, kSetorFat = 0xFFFFFFFD, kSetorDifat = 0xFFFFFFFC,
                  kSemEntrada = 0xFFFFFFFF;

// Gives exactly 128 bytes, so four entries fill a sector. The name takes 64 bytes, zero-filled,
// and its length is in bytes with the terminator: 18 for "Workbook". An unused entry has length 0.
QByteArray entradaDiretorio(const QString& nome, quint8 tipo, quint32 filho, quint32 inicio, quint32 tamanho)
{
    QByteArray e;
    QByteArray n = utf16le(nome);
    if (!nome.isEmpty())
        u16(n, 0);
    e.append(n);
    e.append(64 - n.size(), '\0');
    u16(e, quint16(n.size()));
    u8(e, tipo);
    u8(e, tipo == 0 ? 0 : 1); // black
    u32(e, kSemEntrada);
    u32(e, kSemEntrada);
    u32(e, filho);
    e.append(16 + 4 + 8 + 8, '\0');
    u32(e, inicio);
    u32(e, tamanho);
    u32(e, 0);
    return e;
}

// Wraps the stream in sectors, numbered from 0 right after the header: stream, directory,
// allocation table, extension. The numbers computed here must match the order in which the parts
// are appended at the end.
QByteArray arquivoComposto(QByteArray fluxo)
{
    if (fluxo.size() < 4096)
        fluxo.append(4096 - fluxo.size(), '\0');
    // Taken before the sector padding, because the directory states the length without it: 5000
    // bytes fill 10 sectors and are still listed as 5000.
    const quint32 tamanhoFluxo = quint32(fluxo.size());
    if (fluxo.size() % 512)
        fluxo.append(512 - fluxo.size() % 512, '\0');
    const quint32 setoresFluxo = quint32(fluxo.size() / 512);

    // The allocation table also covers its own sectors and the extension's, so the counts are
    // repeated until they settle. With 127 stream sectors the first pass totals 129 and asks for 2
    // table sectors, the second totals 130 and still asks for 2.
    quint32 setoresFat = 1, setoresDifat = 0;
    for (;;) {
        const quint32 total = setoresFluxo + 1 + setoresFat + setoresDifat;
        const quint32 fat = (total + 127) / 128;
        // The header lists 109 table sectors and each extension sector 127 more, its last slot
        // being the link to the next: 110 need one extension sector.
        const quint32 difat = fat > 109 ? (fat - 109 + 126) / 127 : 0;
        if (fat == setoresFat && difat == setoresDifat)
            break;
        setoresFat = fat;
        setoresDifat = difat;
    }
    const quint32 setorDiretorio = setoresFluxo;
    const quint32 primeiroFat = setorDiretorio + 1;
    const quint32 primeiroDifat = primeiroFat + setoresFat;

    // One entry per sector, naming the next sector of its chain; entries past the end of the file
    // stay free.
    std::vector<quint32> fat(std::size_t(setoresFat) * 128, kLivre);
    for (quint32 s = 0; s < setoresFluxo; ++s)
        fat[s] = s + 1 < setoresFluxo ? s + 1 : kFimCadeia;
    fat[setorDiretorio] = kFimCadeia;
    for (quint32 s = 0; s < setoresFat; ++s)
        fat[primeiroFat + s] = kSetorFat;
    for (quint32 s = 0; s < setoresDifat; ++s)
        fat[primeiroDifat + s] = kSetorDifat;

    // The fields up to the sector list take 76 bytes and the 109 entries 436, which makes the 512
    // bytes of the header.
    QByteArray cabecalho;
    cabecalho.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    cabecalho.append(16, '\0');
    u16(cabecalho, 0x003E);
    u16(cabecalho, 0x0003);
    u16(cabecalho, 0xFFFE);
    // Sector sizes are given as powers of two: 2^9 = 512, and 2^6 = 64 for the mini stream.
    u16(cabecalho, 9);
    u16(cabecalho, 6);
    cabecalho.append(6, '\0');
    u32(cabecalho, 0);
    u32(cabecalho, setoresFat);
    u32(cabecalho, setorDiretorio);
    u32(cabecalho, 0);
    // Streams below this size are looked up in the mini stream, so it has to agree with the
    // padding at the top.
    u32(cabecalho, 4096);
    u32(cabecalho, kFimCadeia);
    u32(cabecalho, 0);
    u32(cabecalho, setoresDifat ? primeiroDifat : kFimCadeia);
    u32(cabecalho, setoresDifat);
    for (quint32 i = 0; i < 109; ++i)
        u32(cabecalho, i < setoresFat ? primeiroFat + i : kLivre);

    QByteArray diretorio;
    // The root names entry 1, the workbook, as its child and has no mini stream; two unused
    // entries fill up the sector.
    diretorio.append(entradaDiretorio(QStringLiteral("Root Entry"), 5, 1, kFimCadeia, 0));
    diretorio.append(entradaDiretorio(QStringLiteral("Workbook"), 2, kSemEntrada, 0, tamanhoFluxo));
    diretorio.append(entradaDiretorio(QString(), 0, kSemEntrada, 0, 0));
    diretorio.append(entradaDiretorio(QString(), 0, kSemEntrada, 0, 0));

    QByteArray arquivo = cabecalho + fluxo + diretorio;
    for (quint32 v : fat)
        u32(arquivo, v);
    // Goes on from the 109 sectors listed in the header and keeps counting across the extension
    // sectors.
    quint32 proximoFat = 109;
    for (quint32 d = 0; d < setoresDifat; ++d) {
        for (int i = 0; i < 127; ++i, ++proximoFat)
            u32(arquivo, proximoFat < setoresFat ? primeiroFat + proximoFat : kLivre);
        u32(arquivo, d + 1 < setoresDifat ? primeiroDifat + d + 1 : kFimCadeia);
    }
    return arquivo;
}

} // namespace

// Without a view there is nothing hidden or moved, so all the model's top-level columns go out in
// model order.
PlanilhaGrid planilhaDoModelo(const QAbstractItemModel& modelo)
{
    std::vector<int> colunas;
    for (int c = 0; c < modelo.columnCount(); ++c)
        colunas.push_back(c);
    return planilha(modelo, colunas);
}

// Exports columns as the view shows them: in their visual order, without the hidden ones. A view
// that is neither a table nor a tree has no header to ask, so its model order is used; a view
// without a model gives an empty result.
PlanilhaGrid planilhaDoGrid(const QAbstractItemView& grid)
{
    const QAbstractItemModel* modelo = grid.model();
    if (!modelo)
        return {};
    const QHeaderView* cabecalho = nullptr;
    if (auto* tabela = qobject_cast<const QTableView*>(&grid))
        cabecalho = tabela->horizontalHeader();
    else if (auto* arvore = qobject_cast<const QTreeView*>(&grid))
        cabecalho = arvore->header();
    std::vector<int> colunas;
    for (int v = 0; v < modelo->columnCount(); ++v) {
        // v counts positions on screen; logicalIndex turns each into a model column, or -1 when
        // the header has no such section.
        const int c = cabecalho ? cabecalho->logicalIndex(v) : v;
        if (c >= 0 && !(cabecalho && cabecalho->isSectionHidden(c)))
            colunas.push_back(c);
    }
    return planilha(*modelo, colunas);
}

void GravaPlanilhaXlsx(const PlanilhaGrid& planilha, const QString& arquivo)
{
    ArquivoTemporario temp(arquivo);
    gravaXlsx(planilha, temp.caminho());
    temp.substituiDestino();
}

void GravaPlanilhaXls(const PlanilhaGrid& planilha, const QString& arquivo)
{
    // Built before the temporary file exists, so a grid too large for XLS throws without touching
    // the disk.
    const QByteArray conteudo = arquivoComposto(livroBiff(planilha));
    ArquivoTemporario temp(arquivo);
    QFile f(temp.caminho());
    // flush() brings out errors of data still in the buffer, such as a full disk, before the
    // target is replaced.
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.flush())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(arquivo, f.errorString())
                                     .toStdString());
    f.close();
    temp.substituiDestino();
}

} // namespace talvo::frame
