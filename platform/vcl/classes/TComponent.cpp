#include "vcl/classes/TComponent.h"

#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/classes/TReader.h"
#include "vcl/classes/TStoredValues.h"
#include "vcl/classes/TWriter.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>

TMetaClass& TComponent::StaticClass() {
    static TMetaClass M(_D("TComponent"), &TPersistent::StaticClass(),
                        &CreateComponent<TComponent>);
    // The name stands in the entry's header, not among the properties.
    static const bool Filled = (TClassBuilder<TComponent>(M)
                                    .Str(_D("Name"), &TComponent::Name, &TComponent::SetName)
                                    .NotStored()
                                    .Int(_D("Tag"), &TComponent::Tag, &TComponent::SetTag, 0),
                                true);
    (void)Filled;
    return M;
}

namespace {
// Names hashed and compared by their capitals, which are made on the stack: neither an
// entry of the index nor a look-up makes a string of its own.
uint32_t UpperHash(StringView S) {
    return WithUpperCase(
        S, [](StringView Upper) { return static_cast<uint32_t>(std::hash<StringView>{}(Upper)); });
}

bool UpperEqual(StringView A, StringView B) {
    if (A.size() != B.size()) return false;
    if (A == B) return true;
    return WithUpperCase(A, [B](StringView UpperA) {
        return WithUpperCase(B, [UpperA](StringView UpperB) { return UpperA == UpperB; });
    });
}
} // namespace

struct TComponent::TOwnedIndex {
    // The owned components by their names, whatever the case, each with the first of
    // that name in the owned order and how many bear it. A slot keeps no name of its
    // own: its first bearer's is the key. The slots are one block, found by open
    // addressing, so that a component joining costs no block and freeing the index
    // touches no entry.
    struct TNamed {
        TComponent* First = nullptr; // nullptr: a free slot
        int Count = 0;               // -1 in a free slot whose name left, which a search passes
        uint32_t Hash = 0;
    };
    std::vector<TNamed> Slots; // a power of two of them, at most half of them used
    size_t Used = 0;           // slots that bear a name or did

    TNamed* Find(StringView Name, uint32_t Hash) {
        if (Slots.empty()) return nullptr;
        const size_t Mask = Slots.size() - 1;
        for (size_t I = Hash & Mask;; I = (I + 1) & Mask) {
            TNamed& S = Slots[I];
            if (!S.First) {
                if (S.Count == 0) return nullptr;
            } else if (S.Hash == Hash && UpperEqual(S.First->FName, Name))
                return &S;
        }
    }

    // A slot for a name not yet indexed.
    TNamed& Add(TComponent* First, uint32_t Hash) {
        if ((Used + 1) * 2 > Slots.size()) Rebuild();
        TNamed& S = FreeSlot(Hash);
        if (S.Count == 0) ++Used;
        S = {First, 1, Hash};
        return S;
    }

    void Remove(TNamed& S) { S = {nullptr, -1, 0}; }

private:
    TNamed& FreeSlot(uint32_t Hash) {
        const size_t Mask = Slots.size() - 1;
        size_t I = Hash & Mask;
        while (Slots[I].First)
            I = (I + 1) & Mask;
        return Slots[I];
    }

    // Room for three times the names borne, without the slots of names that left.
    void Rebuild() {
        size_t Live = 0;
        for (const TNamed& S : Slots)
            Live += S.First != nullptr;
        size_t Size = 16;
        while (Size < (Live + 1) * 3)
            Size *= 2;
        std::vector<TNamed> Old = std::exchange(Slots, std::vector<TNamed>(Size));
        Used = Live;
        for (const TNamed& S : Old)
            if (S.First) FreeSlot(S.Hash) = S;
    }
};

struct TComponent::TFreeLinks {
    std::vector<TComponent*> Items;
    std::unordered_map<TComponent*, size_t> At;
};

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    RemoveFreeNotifications();
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::Destroying() {
    if (FComponentState.Contains(csDestroying)) return;
    FComponentState << csDestroying;
    // What is left of the owned is looked for one by one; the index goes at once.
    FOwned.reset();
    for (TComponent* C : FComponents)
        if (C) C->Destroying();
}

void TComponent::DestroyComponents() {
    // Last first, as the host frees them; each leaves the list at once and unannounced,
    // so that freeing N components costs N steps.
    while (!FComponents.empty()) {
        TComponent* C = FComponents.back();
        FComponents.pop_back();
        if (!C) {
            --FHoles;
            continue;
        }
        C->SetReference(false);
        UnindexName(C);
        C->FOwner = nullptr;
        delete C;
    }
}

void TComponent::Compact() const {
    if (FHoles == 0) return;
    std::erase(FComponents, nullptr);
    FHoles = 0;
    for (size_t I = 0; I < FComponents.size(); ++I)
        FComponents[I]->FOwnerSlot = I;
}

TComponent* TComponent::ComponentAfterHoles(int Index) const {
    if (Index < 0 || Index >= ComponentCount())
        throw EListError(Format(_D("List index out of bounds (%d)"), {Index}));
    Compact();
    return FComponents[static_cast<size_t>(Index)];
}

int TComponent::ComponentIndex() const {
    if (!FOwner) return -1;
    FOwner->Compact();
    return static_cast<int>(FOwnerSlot);
}

TComponent::TOwnedIndex& TComponent::Owned() {
    if (!FOwned) FOwned = std::make_unique<TOwnedIndex>();
    return *FOwned;
}

TComponent* TComponent::FindComponent(const String& AName) const {
    if (AName.empty()) return nullptr;
    if (FComponentState.Contains(csDestroying)) {
        for (TComponent* C : FComponents)
            if (C && SameText(C->FName, AName)) return C;
        return nullptr;
    }
    if (!FOwned) return nullptr;
    TOwnedIndex::TNamed* N = FOwned->Find(AName, UpperHash(AName));
    return N ? N->First : nullptr;
}

void TComponent::IndexName(TComponent* AComponent) {
    if (AComponent->FName.empty() || FComponentState.Contains(csDestroying)) return;
    const uint32_t Hash = UpperHash(AComponent->FName);
    TOwnedIndex::TNamed* N = Owned().Find(AComponent->FName, Hash);
    if (!N) {
        FOwned->Add(AComponent, Hash);
        return;
    }
    ++N->Count;
    // Owners do not check the names of components inserted into them, so a name can
    // be borne twice; the first in the owned order is the one found.
    Compact();
    for (TComponent* C : FComponents) {
        if (C == N->First) return;
        if (C == AComponent) {
            N->First = AComponent;
            return;
        }
    }
}

void TComponent::UnindexName(TComponent* AComponent) {
    if (AComponent->FName.empty() || !FOwned || FComponentState.Contains(csDestroying)) return;
    TOwnedIndex::TNamed* N = FOwned->Find(AComponent->FName, UpperHash(AComponent->FName));
    if (!N) return;
    if (--N->Count > 0 && N->First != AComponent) return;
    // The slot's key is the name of the one that leaves: the next of that name takes over.
    if (N->Count > 0)
        for (TComponent* C : FComponents)
            if (C && C != AComponent && UpperEqual(C->FName, AComponent->FName)) {
                N->First = C;
                return;
            }
    FOwned->Remove(*N);
}

namespace {
#ifndef RTL_NARROW_STRING
struct TCharRange {
    char16_t First, Last;
};
// Letters of the scripts that names are written in (Latin, Greek, Cyrillic, Armenian,
// Hebrew, Arabic, Devanagari, Thai, Georgian, Hangul, kana, CJK ideographs and their
// full-width and half-width forms), as the Unicode hosts take letters in names.
constexpr TCharRange Letters[] = {
    {0x00AA, 0x00AA}, {0x00B5, 0x00B5}, {0x00BA, 0x00BA}, {0x00C0, 0x00D6}, {0x00D8, 0x00F6},
    {0x00F8, 0x02C1}, {0x02C6, 0x02D1}, {0x02E0, 0x02E4}, {0x02EC, 0x02EC}, {0x02EE, 0x02EE},
    {0x0370, 0x0374}, {0x0376, 0x0377}, {0x037A, 0x037D}, {0x037F, 0x037F}, {0x0386, 0x0386},
    {0x0388, 0x038A}, {0x038C, 0x038C}, {0x038E, 0x03A1}, {0x03A3, 0x03F5}, {0x03F7, 0x0481},
    {0x048A, 0x052F}, {0x0531, 0x0556}, {0x0559, 0x0559}, {0x0560, 0x0588}, {0x05D0, 0x05EA},
    {0x05EF, 0x05F2}, {0x0620, 0x064A}, {0x066E, 0x066F}, {0x0671, 0x06D3}, {0x06D5, 0x06D5},
    {0x06E5, 0x06E6}, {0x06EE, 0x06EF}, {0x06FA, 0x06FC}, {0x06FF, 0x06FF}, {0x0904, 0x0939},
    {0x093D, 0x093D}, {0x0950, 0x0950}, {0x0958, 0x0961}, {0x0971, 0x0980}, {0x0E01, 0x0E30},
    {0x0E32, 0x0E33}, {0x0E40, 0x0E46}, {0x10A0, 0x10C5}, {0x10D0, 0x10FA}, {0x10FC, 0x10FF},
    {0x1100, 0x11FF}, {0x1E00, 0x1F15}, {0x1F18, 0x1F1D}, {0x1F20, 0x1F45}, {0x1F48, 0x1F4D},
    {0x1F50, 0x1F7D}, {0x1F80, 0x1FBC}, {0x3005, 0x3006}, {0x3031, 0x3035}, {0x3041, 0x3096},
    {0x309D, 0x309F}, {0x30A1, 0x30FA}, {0x30FC, 0x30FF}, {0x3105, 0x312F}, {0x3131, 0x318E},
    {0x31A0, 0x31BF}, {0x31F0, 0x31FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA48C},
    {0xAC00, 0xD7A3}, {0xF900, 0xFA6D}, {0xFA70, 0xFAD9}, {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A},
    {0xFF66, 0xFFBE}, {0xFFC2, 0xFFDC}};
// What may follow the first letter besides letters: the scripts' digits and the
// vowel signs and marks that Devanagari and Thai write on their letters.
constexpr TCharRange LaterChars[] = {
    {0x0660, 0x0669}, {0x06F0, 0x06F9}, {0x0900, 0x0903}, {0x093A, 0x093C}, {0x093E, 0x094F},
    {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0966, 0x096F}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},
    {0x0E47, 0x0E4E}, {0x0E50, 0x0E59}, {0x3099, 0x309A}, {0xFF10, 0xFF19}};

template <size_t N> bool InRanges(const TCharRange (&Ranges)[N], char16_t C) {
    const TCharRange* It =
        std::upper_bound(std::begin(Ranges), std::end(Ranges), C,
                         [](char16_t V, const TCharRange& R) { return V < R.First; });
    return It != std::begin(Ranges) && C <= std::prev(It)->Last;
}
#endif

bool IsIdentStart(Char C) {
    if ((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_') return true;
#ifdef RTL_NARROW_STRING
    // The 8-bit hosts take ASCII letters only, whatever the code page.
    return false;
#else
    return InRanges(Letters, C);
#endif
}

bool IsIdentChar(Char C) {
    if (IsIdentStart(C) || (C >= '0' && C <= '9')) return true;
#ifdef RTL_NARROW_STRING
    return false;
#else
    return InRanges(LaterChars, C);
#endif
}
} // namespace

bool IsValidIdent(const String& Ident) {
    if (Ident.empty()) return false;
    for (size_t I = 0; I < Ident.size(); ++I) {
#ifndef RTL_NARROW_STRING
        // The ideographs beyond the basic plane (planes 2 and 3) are letters too.
        if (Ident[I] >= 0xD840 && Ident[I] <= 0xD884 && I + 1 < Ident.size() &&
            Ident[I + 1] >= 0xDC00 && Ident[I + 1] <= 0xDFFF) {
            ++I;
            continue;
        }
#endif
        if (!(I == 0 ? IsIdentStart(Ident[I]) : IsIdentChar(Ident[I]))) return false;
    }
    return true;
}

void TComponent::SetName(const String& NewName) {
    if (FName == NewName) return;
    if (!NewName.empty() && !IsValidIdent(NewName))
        throw EComponentError(_D("'") + NewName + _D("' is not a valid component name"));
    if (FOwner) FOwner->ValidateRename(this, FName, NewName);
    SetReference(false);
    if (FOwner) FOwner->UnindexName(this);
    FName = NewName;
    if (FOwner) FOwner->IndexName(this);
    SetReference(true);
}

void TComponent::ValidateRename(TComponent* AComponent, const String& CurName,
                                const String& NewName) {
    if (AComponent && !SameText(CurName, NewName) && AComponent->FOwner == this &&
        FindComponent(NewName))
        throw EComponentError(_D("A component named ") + NewName + _D(" already exists"));
}

void TComponent::SetReference(bool Enable) {
    if (!FOwner || FName.empty()) return;
    const TFieldInfo* F = FOwner->ClassType().FindField(FName);
    if (!F) return;
    // Only a field of a class this component belongs to may hold it.
    if (Enable && !InheritsFrom(F->ClassType())) return;
    auto** Slot = static_cast<TComponent**>(F->Address(FOwner));
    if (Enable)
        *Slot = this;
    else if (*Slot == this)
        *Slot = nullptr;
}

TStoredValues& TComponent::EnsureStoredValues() {
    if (!FStoredValues) FStoredValues = std::make_unique<TStoredValues>();
    return *FStoredValues;
}

void TComponent::ForgetStoredValues() {
    FStoredValues.reset();
    for (int I = 0; I < ComponentCount(); ++I)
        Components(I)->ForgetStoredValues();
}

void TComponent::SetDesigning(bool Value) {
    Value ? (void)(FComponentState << csDesigning) : (void)(FComponentState >> csDesigning);
    for (TComponent* C : FComponents)
        if (C) C->SetDesigning(Value);
}

void TComponent::SetDesignPosition(int ALeft, int ATop) {
    FDesignLeft = ALeft;
    FDesignTop = ATop;
}

void TComponent::InsertComponent(TComponent* AComponent) {
    if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
    ValidateRename(AComponent, String(), AComponent->FName);
    Compact();
    AComponent->FOwnerSlot = FComponents.size();
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    IndexName(AComponent);
    // A component dropped on a form in the designer is in design mode too.
    if (FComponentState.Contains(csDesigning)) AComponent->SetDesigning(true);
    AComponent->SetReference(true);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    if (AComponent->FOwner != this) return;
    const bool Going = FComponentState.Contains(csDestroying);
    // Everything an owner being destroyed holds goes with it: no one is told.
    if (!Going) Notification(AComponent, opRemove);
    // A component told may have taken it elsewhere already.
    if (AComponent->FOwner != this) return;
    AComponent->SetReference(false);
    UnindexName(AComponent);
    const size_t Slot = AComponent->FOwnerSlot;
    if (Going) {
        FComponents[Slot] = nullptr;
        ++FHoles;
    } else {
        Compact();
        const size_t At = AComponent->FOwnerSlot;
        FComponents.erase(FComponents.begin() + static_cast<std::ptrdiff_t>(At));
        for (size_t I = At; I < FComponents.size(); ++I)
            FComponents[I]->FOwnerSlot = I;
    }
    AComponent->FOwner = nullptr;
}

void TComponent::Link(TComponent* AComponent) {
    if (!FFreeLinks) FFreeLinks = std::make_unique<TFreeLinks>();
    if (!FFreeLinks->At.try_emplace(AComponent, FFreeLinks->Items.size()).second) return;
    FFreeLinks->Items.push_back(AComponent);
}

void TComponent::Unlink(TComponent* AComponent) {
    if (!FFreeLinks) return;
    auto It = FFreeLinks->At.find(AComponent);
    if (It == FFreeLinks->At.end()) return;
    // The last takes the place of the one that leaves.
    const size_t At = It->second;
    FFreeLinks->At.erase(It);
    TComponent* Last = FFreeLinks->Items.back();
    FFreeLinks->Items.pop_back();
    if (Last != AComponent) {
        FFreeLinks->Items[At] = Last;
        FFreeLinks->At[Last] = At;
    }
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    if (FOwner && AComponent->FOwner == FOwner) return;
    Link(AComponent);
    AComponent->Link(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent) return;
    Unlink(AComponent);
    AComponent->Unlink(this);
}

void TComponent::RemoveFreeNotifications() {
    // Each link is let go before the other side is told, so a Notification that does
    // not pass on to its inherited one still ends the round.
    while (FFreeLinks && !FFreeLinks->Items.empty()) {
        TComponent* C = FFreeLinks->Items.back();
        RemoveFreeNotification(C);
        C->Notification(this, opRemove);
    }
}

void TComponent::Loaded() {
    FComponentState >> csLoading;
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove) RemoveFreeNotification(AComponent);
    if (Operation == opInsert && FComponentState.Contains(csReading)) return;
    // Last first; a component told may free others, so the place is kept in range.
    size_t I = FComponents.size();
    while (I > 0) {
        --I;
        if (TComponent* C = FComponents[I]) C->Notification(AComponent, Operation);
        if (I > FComponents.size()) I = FComponents.size();
    }
}

void TComponent::GetChildren(const std::function<void(TComponent*)>&, TComponent*) {}

void TComponent::DefineProperties(TFiler& Filer) {
    // The designer's position of a non-visual component, kept in form files as Left and
    // Top; each is left out while it is 0, or the ancestor's.
    const auto* Theirs = DynamicCast<TComponent>(Filer.Ancestor());
    Filer.DefineProperty(
        _D("Left"), [this](TReader& R) { FDesignLeft = static_cast<int>(R.ReadInteger()); },
        [this](TWriter& W) { W.WriteInteger(FDesignLeft); },
        FDesignLeft != (Theirs ? Theirs->FDesignLeft : 0));
    Filer.DefineProperty(
        _D("Top"), [this](TReader& R) { FDesignTop = static_cast<int>(R.ReadInteger()); },
        [this](TWriter& W) { W.WriteInteger(FDesignTop); },
        FDesignTop != (Theirs ? Theirs->FDesignTop : 0));
}
