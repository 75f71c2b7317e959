/*
 * Exercises the run-time class information of components: metaclasses, the class registry,
 * published properties, and fields and methods bound by name. Two small component classes describe
 * themselves through TClassBuilder in their StaticClass functions, and the tests then reach their
 * members by name only. TWidget supplies properties and an event, while TBox acts as the owner
 * with a field for a widget and a handler for the event. The last test builds bare metaclasses to
 * follow how property lists change after they have been read.
 */
#include "rtl/Exception.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/classes/TComponent.h"

#include <gtest/gtest.h>

namespace {

enum TShade { shLight, shDark };
// EnumNames follows the order of the enumerators, so shLight is 0 and shDark is 1.
const TTypeInfo TypeInfoTShade{.Kind = TTypeKind::tkEnumeration,
                               .Name = _D("TShade"),
                               .EnumNames = {_D("shLight"), _D("shDark")}};

// The starting values of FSize and FShade equal the defaults published in StaticClass. The two are
// written separately and have to be changed together.
class TWidget : public TComponent {
    VCL_DECLARE_CLASS(TWidget, TComponent)
public:
    explicit TWidget(TComponent* AOwner) : TComponent(AOwner) {}
    int Size() const { return FSize; }
    void SetSize(int V) { FSize = V; }
    TShade Shade() const { return FShade; }
    void SetShade(TShade V) { FShade = V; }
    TNotifyEvent FOnPoke;

private:
    int FSize = 0;
    TShade FShade = shLight;
};

// Widget1 is published as a field, so it is set and cleared through the name of an owned
// component. Poke records its sender to let a test see who called it.
class TBox : public TComponent {
    VCL_DECLARE_CLASS(TBox, TComponent)
public:
    explicit TBox(TComponent* AOwner) : TComponent(AOwner) {}
    TWidget* Widget1 = nullptr;
    TObject* LastSender = nullptr;
    void Poke(TObject* Sender) { LastSender = Sender; }
};

// The metaclass is made on the first call, and asking for the parent's StaticClass makes sure the
// parent exists first. Filled is there for its initialiser: the comma expression runs the builder
// once and yields true, so later calls add no properties twice.
TMetaClass& TWidget::StaticClass() {
    static TMetaClass M(_D("TWidget"), &TComponent::StaticClass(), &CreateComponent<TWidget>);
    static const bool Filled =
        (TClassBuilder<TWidget>(M)
             .Int(_D("Size"), &TWidget::Size, &TWidget::SetSize, 0)
             .Ord(_D("Shade"), TypeInfoTShade, &TWidget::Shade, &TWidget::SetShade, shLight)
             .Event(_D("OnPoke"), TypeInfoTNotifyEvent(), &TWidget::FOnPoke),
         true);
    (void)Filled;
    return M;
}

TMetaClass& TBox::StaticClass() {
    static TMetaClass M(_D("TBox"), &TComponent::StaticClass(), &CreateComponent<TBox>);
    static const bool Filled = (TClassBuilder<TBox>(M)
                                    .Field(_D("Widget1"), &TBox::Widget1)
                                    .Method<&TBox::Poke>(_D("Poke")),
                                true);
    (void)Filled;
    return M;
}

} // namespace

TEST(ObjectModel, MetaclassKnowsNameParentAndConstructs) {
    TMetaClass& C = TWidget::StaticClass();
    EXPECT_EQ(C.ClassName(), _D("TWidget"));
    EXPECT_EQ(C.ClassParent(), &TComponent::StaticClass());
    EXPECT_TRUE(C.InheritsFrom(&TComponent::StaticClass()));
    EXPECT_FALSE(TComponent::StaticClass().InheritsFrom(&C));
    TBox Owner(nullptr);
    // The widget is made through the metaclass and held as a TComponent, so the checks below see
    // its run-time class.
    TComponent* W = C.Create(&Owner);
    EXPECT_EQ(W->ClassName(), _D("TWidget"));
    EXPECT_TRUE(W->Is<TWidget>());
    EXPECT_EQ(W->Owner(), &Owner);
}

// Lookup ignores case. For an unknown name GetClass returns null, while FindClass throws with the
// name in the message.
TEST(ObjectModel, RegistryFindsClassesByNameAndNamesTheMissingOne) {
    RegisterClass(TWidget::StaticClass());
    EXPECT_EQ(GetClass(_D("twidget")), &TWidget::StaticClass());
    EXPECT_EQ(GetClass(_D("TNothing")), nullptr);
    try {
        FindClass(_D("TNothing"));
        FAIL();
    } catch (const EClassNotFound& E) {
        EXPECT_EQ(E.Message(), _D("Class TNothing not found"));
    }
    // The registry is shared by the whole program, so the class is taken out again and later tests
    // do not find it.
    UnRegisterClass(TWidget::StaticClass());
    EXPECT_EQ(GetClass(_D("TWidget")), nullptr);
}

TEST(ObjectModel, PublishedPropertiesAreFoundAndSetByName) {
    TWidget W(nullptr);
    EXPECT_TRUE(IsPublishedProp(&W, _D("size")));
    EXPECT_TRUE(IsPublishedProp(&W, _D("Name"))) << "inherited from TComponent";
    EXPECT_FALSE(IsPublishedProp(&W, _D("Font")));
    const TPropInfo* P = W.ClassType().FindProperty(_D("Shade"));
    ASSERT_NE(P, nullptr);
    // Sets the property as an ordinal through its published information, so shDark arrives as 1
    // and shows up in Shade().
    P->SetOrd(&W, shDark);
    EXPECT_EQ(W.Shade(), shDark);
    // Ancestors' properties come first, in declaration order.
    std::vector<String> Names;
    for (const TPropInfo* Q : W.ClassType().Properties())
        Names.push_back(Q->Name);
    EXPECT_EQ(Names,
              (std::vector<String>{_D("Name"), _D("Tag"), _D("Size"), _D("Shade"), _D("OnPoke")}));
}

TEST(ObjectModel, FieldAddressAndMethodAddressBindByName) {
    TBox Box(nullptr);
    void* F = Box.FieldAddress(_D("Widget1"));
    // The address is that of the member Widget1 itself, not of a widget it points to, which is
    // still null here.
    EXPECT_EQ(F, &Box.Widget1);
    EXPECT_EQ(Box.FieldAddress(_D("Widget2")), nullptr);

    // A TMethod pairs the code with the object it runs on, so Data must be this very box.
    // MethodName goes the other way, from code to name.
    TMethod M = Box.MethodAddress(_D("Poke"));
    ASSERT_NE(M.Code, nullptr);
    EXPECT_EQ(M.Data, &Box);
    EXPECT_EQ(Box.MethodName(M.Code), _D("Poke"));
    EXPECT_EQ(Box.MethodAddress(_D("Prod")).Code, nullptr);

    TWidget W(nullptr);
    // The event of one object is bound to a method of another: calling W's event runs Box.Poke
    // with W as the sender.
    W.ClassType().FindProperty(_D("OnPoke"))->SetMethod(&W, M);
    W.FOnPoke(&W);
    EXPECT_EQ(Box.LastSender, &W);
}

TEST(ObjectModel, NamingAComponentFillsTheOwnersFieldOfThatName) {
    TBox Box(nullptr);
    auto* W = new TWidget(&Box);
    // The field follows the name: it is filled when the name matches, cleared when the widget is
    // renamed, and cleared again when the widget is deleted.
    W->SetName(_D("Widget1"));
    EXPECT_EQ(Box.Widget1, W);
    W->SetName(_D("Other"));
    EXPECT_EQ(Box.Widget1, nullptr);
    W->SetName(_D("Widget1"));
    delete W;
    EXPECT_EQ(Box.Widget1, nullptr) << "a freed component leaves no dangling field";
}

TEST(ObjectModel, PropertiesAddedLaterAppearInEveryDescendant) {
    // Classes made at run time gain properties after their lists were first asked for.
    TMetaClass Base(_D("TLateBase"), &TComponent::StaticClass(), nullptr);
    // Derived points to Base, so Base is declared first and outlives it.
    TMetaClass Derived(_D("TLateDerived"), &Base, nullptr);
    auto NamesOf = [](const TMetaClass& C) {
        std::vector<String> Names;
        for (const TPropInfo* P : C.Properties())
            Names.push_back(P->Name);
        return Names;
    };
    // This first read matters: it comes before the additions, so a list that was kept and not
    // renewed would show up below.
    EXPECT_EQ(NamesOf(Derived), (std::vector<String>{_D("Name"), _D("Tag")}));
    // Only the name and default are set, as these properties are listed but never read or written
    // on an object.
    auto Prop = [](const String& Name, int64_t Default = TPropInfo::NoDefault) {
        TPropInfo P;
        P.Name = Name;
        P.Default = Default;
        return P;
    };
    Derived.AddProperty(Prop(_D("Colour")));
    // Size is added after Colour but is listed before it, because ancestors' properties come
    // first.
    Base.AddProperty(Prop(_D("Size")));
    EXPECT_EQ(NamesOf(Derived),
              (std::vector<String>{_D("Name"), _D("Tag"), _D("Size"), _D("Colour")}));
    // Published again in any case, a property keeps its place and takes the new information.
    Derived.AddProperty(Prop(_D("SIZE"), 7));
    EXPECT_EQ(NamesOf(Derived),
              (std::vector<String>{_D("Name"), _D("Tag"), _D("SIZE"), _D("Colour")}));
    EXPECT_EQ(Derived.Properties()[2]->Default, 7);
    EXPECT_EQ(NamesOf(Base), (std::vector<String>{_D("Name"), _D("Tag"), _D("Size")}));
}
