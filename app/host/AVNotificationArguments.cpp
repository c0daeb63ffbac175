/*
 * Holds a notification's arguments between the sender's variadic call and its handlers. The shape
 * is the only type information there is: the constructor uses it to choose how arguments are
 * taken, and Deliver uses it to choose the handler's prototype. WordCount, the constructor and
 * Deliver must therefore agree on each shape. A new shape needs a case in Deliver, and one in the
 * constructor too unless it consists of pointer-wide words alone.
 */
#include "AVNotificationArguments.h"

namespace {

// Counts arguments only for shapes made of pointer-wide words; a tool change, for example, has
// three: a document and two tools. Shapes with mixed types give 0 here because the constructor has
// separate cases for them.
int WordCount(AVNotificationShape shape)
{
    switch (shape) {
    case kAVShapeWord: case kAVShapeDoc: case kAVShapePageView: return 1;
    case kAVShapeWord2: case kAVShapeCabinetKey: return 2;
    case kAVShapeWord3: case kAVShapeToolChange: return 3;
    case kAVShapeWord4: return 4;
    case kAVShapeWord5: return 5;
    default: return 0;
    }
}

// Senders pass handles and words as pointers.
intptr_t Word(va_list arguments)
{
    return reinterpret_cast<intptr_t>(va_arg(arguments, void*));
}

// The cast is unchecked. Calling a function through a type other than its own is undefined, so the
// shape must match the handler.
template <typename Proc>
Proc As(AVNotificationProc proc)
{
    return reinterpret_cast<Proc>(proc);
}

template <typename T>
T To(intptr_t word)
{
    return reinterpret_cast<T>(word);
}

// A PDAnnot as it travels through "...": its one 64-bit word. PDAnnot itself has a default
// member initialiser, which some compilers refuse to read with va_arg.
struct AnnotWord {
    uint64_t id;
};
// Stops the build if PDAnnot no longer has the size of this one word, since AnnotWord could then
// not stand in for it.
static_assert(sizeof(AnnotWord) == sizeof(PDAnnot));
}  // namespace

AVNotificationArguments::AVNotificationArguments(AVNotificationShape shape, va_list arguments) : m_shape(shape)
{
    switch (shape) {
    case kAVShapePageViewFlags:
        m_word[0] = Word(arguments);
        m_word[1] = va_arg(arguments, ASInt32);
        break;
    case kAVShapeShort:
        m_word[0] = va_arg(arguments, ASInt32);
        // A short passed through "..." arrives promoted to int, so it cannot be read back as a
        // short.
        break;
    case kAVShapeAnnotOperation:
        m_word[0] = Word(arguments);
        // The annotation has its own member, so the number that follows it goes into m_word[1],
        // which is where Deliver looks for it.
        m_annot.id = va_arg(arguments, AnnotWord).id;
        m_word[1] = va_arg(arguments, ASInt32);
        break;
    case kAVShapeWordShortWord:
        m_word[0] = Word(arguments);
        m_word[1] = va_arg(arguments, ASInt32);
        m_word[2] = Word(arguments);
        break;
    default:
        for (int i = 0; i < WordCount(shape); ++i) m_word[i] = Word(arguments);
    }
}

// Being const, it can be run for one handler after another with the same values. The client data
// comes last in each prototype, and a shape without a case calls nothing.
void AVNotificationArguments::Deliver(AVNotificationProc proc, void* data) const
{
    const intptr_t* w = m_word;
    switch (m_shape) {
    case kAVShapeNone: return As<AVNotifyNoneProc>(proc)(data);
    case kAVShapeWord: return As<AVNotifyWordProc>(proc)(w[0], data);
    case kAVShapeWord2: return As<AVNotifyWord2Proc>(proc)(w[0], w[1], data);
    case kAVShapeWord3: return As<AVNotifyWord3Proc>(proc)(w[0], w[1], w[2], data);
    case kAVShapeWord4: return As<AVNotifyWord4Proc>(proc)(w[0], w[1], w[2], w[3], data);
    case kAVShapeWord5: return As<AVNotifyWord5Proc>(proc)(w[0], w[1], w[2], w[3], w[4], data);
    case kAVShapeDoc: return As<AVNotifyDocProc>(proc)(To<AVDoc>(w[0]), data);
    case kAVShapePageView: return As<AVNotifyPageViewProc>(proc)(To<AVPageView>(w[0]), data);
    case kAVShapePageViewFlags:
        // Narrowing loses nothing, because this word was filled from an ASInt32.
        return As<AVNotifyPageViewFlagsProc>(proc)(To<AVPageView>(w[0]), static_cast<ASInt32>(w[1]), data);
    case kAVShapeCabinetKey:
        return As<AVNotifyCabinetKeyProc>(proc)(To<const char*>(w[0]), To<const char*>(w[1]), data);
    case kAVShapeShort: return As<AVNotifyShortProc>(proc)(static_cast<ASInt32>(w[0]), data);
    case kAVShapeAnnotOperation:
        return As<AVNotifyAnnotOperationProc>(proc)(To<AVPageView>(w[0]), m_annot, static_cast<ASInt32>(w[1]), data);
    case kAVShapeWordShortWord:
        return As<AVNotifyWordShortWordProc>(proc)(w[0], static_cast<ASInt32>(w[1]), w[2], data);
    case kAVShapeToolChange:
        return As<AVNotifyToolChangeProc>(proc)(To<AVDoc>(w[0]), To<AVTool>(w[1]), To<AVTool>(w[2]), data);
    }
}
