/*
 * Turns a page's contents into words. ReadStext gets MuPDF's structured text, from a display list
 * or straight from the contents, and WalkWords feeds it to one of two sinks: Reader, which makes
 * lines, words, quads and fonts, or WordsReader, which keeps codes and spans. Build adds the
 * painted objects; ReadWords does the light reading first and the full one, from the same
 * structured text, only on request. MuPDF errors and C++ exceptions are both turned into a code,
 * so that MuPDF's objects are dropped before anything is raised.
 */
#include "PageTextBuilder.h"

#include <cstring>
#include <map>
#include <set>

#include "CVxException.h"
#include "document/CosAccess.h"
#include "runtime/MuPdfCall.h"
#include "content/PageObjectDevice.h"
#include "document/PdDocument.h"
#include "document/PdPage.h"

namespace vx::core {

namespace {
// Besides the plain space and tab this takes in the no-break space, the Unicode spaces from U+2000
// up to the zero-width space U+200B, and the ideographic space.
bool IsSpace(int c) { return c == ' ' || c == '\t' || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x3000; }

// MuPDF names subset fonts "ABCDEF+Name".
std::string BaseName(const char* name)
{
    const char* plus = std::strchr(name, '+');
    // Only a plus sign after exactly six characters marks a subset: "ABCDEF+Name" gives "Name",
    // while "AB+Name" stays whole.
    return plus && plus - name == 6 ? plus + 1 : name;
}

// The words of a page's text, line by line: white space parts them and ends none of them but
// the line's last. Both readers below see the text through this walk, so that search and
// selection count the same words.
template <class Sink>
void WalkWords(fz_stext_page* stext, Sink& sink)
{
    // For "ab cd" the sink gets BeginLine, BeginWord, two AddChar, EndWord, BeginWord, two AddChar
    // and EndLine. `open` makes a run of spaces end a word once, and leading spaces end none.
    int block = 0;
    for (fz_stext_block* b = stext->first_block; b; b = b->next) {
        if (b->type != FZ_STEXT_BLOCK_TEXT) continue;
        for (fz_stext_line* l = b->u.t.first_line; l; l = l->next) {
            sink.BeginLine(block);
            bool open = false;
            for (fz_stext_char* c = l->first_char; c; c = c->next) {
                if (IsSpace(c->c)) {
                    if (open) sink.EndWord(kPDWordBreakSpace);
                    open = false;
                    continue;
                }
                if (!open) sink.BeginWord(c);
                open = true;
                sink.AddChar(c);
            }
            sink.EndLine();
        }
        // Only text blocks are numbered: text, image, text gives the blocks 0 and 1.
        ++block;
    }
}

// The sink that fills a PageText. It borrows the context and the text, and collects one line at a
// time in m_line.
class Reader {
public:
    Reader(fz_context* ctx, fz_matrix toUser, PageText& text) : m_ctx(ctx), m_toUser(toUser), m_text(text) {}

    void ReadBlocks(fz_stext_page* stext)
    {
        Reserve(stext);
        WalkWords(stext, *this);
        // Only now, with all lines in place, can the words be indexed, since the index keeps
        // pointers to them.
        m_text.IndexWords();
    }

    void BeginLine(int block)
    {
        // EndLine may have moved m_line away, or left it in place when it had no words, so it is
        // set afresh here.
        m_line = PageLine();
        m_line.block = block;
    }

    void BeginWord(const fz_stext_char* c) { m_line.words.push_back(Word(c)); }

    void AddChar(const fz_stext_char* c)
    {
        ++m_line.words.back().length;
        // Codes and quads grow together, so one index means the same character in both. White
        // space goes into neither: "ab cd" is stored as "abcd", with the words at first 0 and
        // first 2, both of length 2.
        m_text.chars.codes.push_back(static_cast<wchar_t>(c->c));
        // The four corners are transformed one by one, so turned or slanted text keeps its shape,
        // which an upright box would lose.
        const fz_point tl = fz_transform_point(c->quad.ul, m_toUser), tr = fz_transform_point(c->quad.ur, m_toUser),
                       bl = fz_transform_point(c->quad.ll, m_toUser), br = fz_transform_point(c->quad.lr, m_toUser);
        m_text.chars.quads.push_back(PageQuad{tl.x, tl.y, tr.x, tr.y, bl.x, bl.y, br.x, br.y});
    }

    void EndWord(ASInt32 breakKind) { m_line.words.back().breakKind = breakKind; }

    void EndLine()
    {
        // A line of nothing but white space is left out, so the lines stored here have at least
        // one word.
        if (m_line.words.empty()) return;
        // This also replaces the space break that a word gets when white space follows it at the
        // line's end.
        m_line.words.back().breakKind = kPDWordBreakLineEnd;
        m_text.lines.push_back(std::move(m_line));
    }

private:
    // The page's characters go into two arrays sized once: no allocation per character.
    void Reserve(fz_stext_page* stext)
    {
        // White space is counted too, so the room may be more than is used but never less.
        size_t count = 0;
        for (fz_stext_block* b = stext->first_block; b; b = b->next)
            if (b->type == FZ_STEXT_BLOCK_TEXT)
                for (fz_stext_line* l = b->u.t.first_line; l; l = l->next)
                    for (fz_stext_char* c = l->first_char; c; c = c->next) ++count;
        m_text.chars.codes.reserve(count);
        m_text.chars.quads.reserve(count);
    }

    PageWord Word(const fz_stext_char* c)
    {
        PageWord word;
        // Runs before the word's first AddChar, so the count of codes so far is the index of its
        // first character. Size, colour and font are taken from that character and stand for the
        // whole word.
        word.first = static_cast<int>(m_text.chars.codes.size());
        word.size = c->size;
        // The mask drops the top byte and leaves 0xRRGGBB.
        word.color = static_cast<ASUns32>(c->color) & 0xFFFFFF;
        word.font = Font(c->font);
        return word;
    }

    PdeFont* Font(fz_font* font)
    {
        // A MuPDF font is described once per Reader, and its words share the PdeFont. The text
        // owns it through a unique_ptr, so the pointers given to words stay good while the vector
        // grows.
        auto found = m_fonts.find(font);
        if (found != m_fonts.end()) return found->second;
        PDEFontAttrs attrs;
        std::string name = BaseName(fz_font_name(m_ctx, font));
        std::strncpy(attrs.name, name.c_str(), sizeof attrs.name - 1);
        attrs.weight = fz_font_is_bold(m_ctx, font) ? 700 : 400;
        attrs.style = fz_font_is_italic(m_ctx, font);
        attrs.fixedPitch = fz_font_is_monospaced(m_ctx, font);
        attrs.serif = fz_font_is_serif(m_ctx, font);
        m_text.fonts.push_back(std::make_unique<PdeFont>(attrs));
        return m_fonts[font] = m_text.fonts.back().get();
    }

    fz_context* m_ctx;
    fz_matrix m_toUser;
    PageText& m_text;
    PageLine m_line;
    std::map<fz_font*, PdeFont*> m_fonts;
};

// Codes and word spans only, into arrays that keep their room from page to page.
class WordsReader {
public:
    explicit WordsReader(PageWords& words) : m_words(words) {}

    void BeginLine(int) {}
    void BeginWord(const fz_stext_char*)
    {
        // The span starts empty at the next free code, and AddChar lengthens it.
        m_words.words.push_back(PageWords::Span{static_cast<int>(m_words.codes.size()), 0});
    }
    void AddChar(const fz_stext_char* c)
    {
        m_words.codes.push_back(static_cast<wchar_t>(c->c));
        ++m_words.words.back().length;
    }
    void EndWord(ASInt32) {}
    void EndLine() {}

private:
    PageWords& m_words;
};

// The image XObjects reachable from the resources, forms included, by the image MuPDF made of
// each (MuPDF hands out the stored image again while it is alive).
void FindXObjects(fz_context* ctx, pdf_document* doc, pdf_obj* resources, std::map<fz_image*, pdf_obj*>& found,
                  std::set<int>& seen, int depth)
{
    pdf_obj* xobjects = pdf_dict_get(ctx, resources, PDF_NAME(XObject));
    for (int i = 0, n = pdf_dict_len(ctx, xobjects); i < n; ++i) {
        pdf_obj* xobject = pdf_dict_get_val(ctx, xobjects, i);
        // An indirect object is visited once, by its number, which also stops forms that refer to
        // each other in a ring; the depth limit bounds what is nested directly.
        if (pdf_is_indirect(ctx, xobject) && !seen.insert(pdf_to_num(ctx, xobject)).second) continue;
        if (pdf_name_eq(ctx, pdf_dict_get(ctx, xobject, PDF_NAME(Subtype)), PDF_NAME(Image))) {
            fz_image* image = pdf_load_image(ctx, doc, xobject);
            found[image] = xobject;
            // The address serves only as a key for AddElements to look up and is not read through,
            // so the reference can go at once.
            fz_drop_image(ctx, image);
        } else if (depth < 8) {
            FindXObjects(ctx, doc, pdf_dict_get(ctx, xobject, PDF_NAME(Resources)), found, seen, depth + 1);
        }
    }
}

fz_device* NewTextDevice(fz_context* ctx, fz_stext_page* stext)
{
    // With white space preserved, MuPDF passes tabs and wide spaces on as they are, which is why
    // IsSpace has to know them. Both ways of reading make their device here and so get the same
    // characters.
    fz_stext_options options{FZ_STEXT_PRESERVE_LIGATURES | FZ_STEXT_PRESERVE_WHITESPACE, 1};
    return fz_new_stext_device(ctx, stext, &options);
}

void ReadContents(fz_context* ctx, fz_display_list* list, fz_matrix listToUser, fz_stext_page* stext,
                  std::vector<PageObjectDevice::Painted>* painted)
{
    // The text is read in the list's space and brought to user space later by Reader, while the
    // object device below runs with listToUser, so its boxes arrive in user space.
    fz_device* dev = NewTextDevice(ctx, stext);
    fz_try(ctx)
    {
        fz_run_display_list(ctx, list, dev, fz_identity, fz_infinite_rect, nullptr);
        // Closing lets the device finish its output; dropping it does not stand in for that, and
        // has to happen after an error as well.
        fz_close_device(ctx, dev);
    }
    fz_always(ctx) fz_drop_device(ctx, dev);
    fz_catch(ctx) fz_rethrow(ctx);
    if (!painted) return;
    dev = PageObjectDevice::New(ctx, painted);
    fz_try(ctx)
    {
        fz_run_display_list(ctx, list, dev, listToUser, fz_infinite_rect, nullptr);
        fz_close_device(ctx, dev);
    }
    fz_always(ctx) fz_drop_device(ctx, dev);
    fz_catch(ctx) fz_rethrow(ctx);
}

// The text alone of a page whose list is not kept: the contents run straight into the text
// device, in the list's space, without recording a list no drawing asked for. Damaged contents,
// or an object over the memory limit, end the text there, as they end a list.
ASErrorCode ReadTextOnly(fz_context* ctx, pdf_page* page, fz_stext_page*& stext)
{
    fz_device* dev = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        stext = fz_new_stext_page(ctx, fz_bound_page(ctx, &page->super));
        dev = NewTextDevice(ctx, stext);
    });
    if (!code) {
        // The code is held apart in `failed` because two errors are forgiven: after those the
        // device is still closed and the text read so far counts as a success. Any other error
        // skips the close and is returned.
        const ASErrorCode failed =
            MuPdfCall::Run(ctx, [&] { fz_run_page_contents(ctx, &page->super, dev, fz_identity, nullptr); });
        if (failed != kVxErrDamagedFile && failed != kVxErrNoMemory) code = failed;
        if (!code) code = MuPdfCall::Run(ctx, [&] { fz_close_device(ctx, dev); });
    }
    // Reached on all paths; MuPDF accepts a null device here, as when making it failed. The
    // structured text stays with the caller to drop, even on failure.
    fz_drop_device(ctx, dev);
    return code;
}

void AddElements(PdPage& page, std::vector<PageObjectDevice::Painted>& painted, PageText& text)
{
    CosAccess access(page.Document());
    fz_context* ctx = access.Ctx();
    std::map<fz_image*, pdf_obj*> xobjects;
    bool hasImages = false;
    // Walking the resources loads images, so it is done only when one was painted.
    for (const auto& p : painted) hasImages |= p.image != nullptr;
    std::set<int> seen;
    if (hasImages)
        access.Call([&] {
            FindXObjects(ctx, access.Pdf(), pdf_dict_get_inheritable(ctx, page.Object(), PDF_NAME(Resources)),
                         xobjects, seen, 0);
        });
    for (auto& p : painted) {
        auto element = std::make_unique<PdeElement>(p.element);
        auto found = xobjects.find(p.image);
        // An image written inline in the contents has no XObject and is not found, so its element
        // keeps xobject as it was.
        if (p.image && found != xobjects.end()) element->xobject = access.Wrap(found->second);
        text.elements.push_back(std::move(element));
    }
}

// The structured text of the page's contents, with the objects painted when asked; the list's
// space to user space in listToUser.
ASErrorCode ReadStext(PdPage& page, fz_matrix& listToUser, fz_stext_page*& stext,
                      std::vector<PageObjectDevice::Painted>* painted)
{
    fz_context* ctx = page.Document().Context();
    fz_matrix userToList;
    // Objects need a second run over the contents, so a list is asked for; text alone uses a list
    // only if the page already keeps one.
    fz_display_list* list = painted ? page.DisplayList(ctx, userToList) : page.KeptDisplayList(ctx, userToList);
    // This matrix also serves the text of ReadTextOnly, so KeptDisplayList has to set userToList
    // even when it returns no list.
    listToUser = fz_invert_matrix(userToList);
    if (!list) return ReadTextOnly(ctx, page.Pdf(), stext);
    return MuPdfCall::Run(ctx, [&] {
        stext = fz_new_stext_page(ctx, fz_bound_display_list(ctx, list));
        ReadContents(ctx, list, listToUser, stext, painted);
    });
}
}  // namespace

std::unique_ptr<PageText> PageTextBuilder::Build(PdPage& page, bool withObjects)
{
    auto text = std::make_unique<PageText>();
    fz_context* ctx = page.Document().Context();
    fz_matrix listToUser;
    fz_stext_page* stext = nullptr;
    std::vector<PageObjectDevice::Painted> painted;
    ASErrorCode code = ReadStext(page, listToUser, stext, withObjects ? &painted : nullptr);
    if (!code) {
        try {
            Reader(ctx, listToUser, *text).ReadBlocks(stext);
            // Without objects asked for, `painted` is empty and this adds nothing.
            AddElements(page, painted, *text);
        } catch (CVxException* e) {
            code = e->GetErrorCode();
        } catch (...) {
            code = kVxErrNoMemory;
        }
    }
    fz_drop_stext_page(ctx, stext);
    // Drops the references Note took; entries for paths and shadings have a null image, which
    // MuPDF accepts.
    for (auto& p : painted) fz_drop_image(ctx, p.image);
    if (code) CoreErrors::Raise(code);
    return text;
}

std::unique_ptr<PageText> PageTextBuilder::ReadWords(PdPage& page, PageWords& words, const WantText& wantText)
{
    words.Clear();
    fz_context* ctx = page.Document().Context();
    fz_matrix listToUser;
    fz_stext_page* stext = nullptr;
    std::unique_ptr<PageText> text;
    ASErrorCode code = ReadStext(page, listToUser, stext, nullptr);
    if (!code) {
        try {
            WordsReader reader(words);
            WalkWords(stext, reader);
            // The callback runs inside the try, so what it throws also ends as a code after the
            // cleanup.
            if (wantText && wantText(words)) {
                text = std::make_unique<PageText>();
                // A second walk over the same structured text, which spares running the page's
                // contents again.
                Reader(ctx, listToUser, *text).ReadBlocks(stext);
            }
        } catch (CVxException* e) {
            code = e->GetErrorCode();
        } catch (...) {
            code = kVxErrNoMemory;
        }
    }
    fz_drop_stext_page(ctx, stext);
    if (code) {
        // The walk may have stopped halfway, and the caller must not take part of a page for the
        // whole.
        words.Clear();
        CoreErrors::Raise(code);
    }
    return text;
}

}  // namespace vx::core
