#include "display/sdl/IbusInputContext.h"

#include "platform/Utf8.h"

#include <ibus.h>

#include <string_view>
#include <utility>

namespace platform {

namespace {

std::u16string TextOf(IBusText* text)
{
    const gchar* utf8 = text != nullptr ? ibus_text_get_text(text) : nullptr;
    return utf8 != nullptr ? utf8::ToWideLossy(utf8) : std::u16string();
}

// The modifier bits of an X key event that ibus reads (not the pointer buttons).
constexpr unsigned kModifierBits = 0xFF;

} // namespace

struct CIbusInputContext::CState
{
    GMainContext* context = nullptr;   // owned: where the input method's signals are dispatched
    IBusBus* bus = nullptr;            // owned
    IBusInputContext* input = nullptr; // owned
    std::string path;                  // the input context's object path at the daemon
    // A key the engine handed back instead of answering "not taken" (its event-forwarding
    // setting): it counts as not taken.
    bool forwarded = false;
    std::optional<bool> hangulMode; // the engine's "InputMode" property: checked in Hangul mode
};

CIbusInputContext::CIbusInputContext(CHandlers handlers)
    : m_state(std::make_unique<CState>()), m_handlers(std::move(handlers))
{}

CIbusInputContext::~CIbusInputContext()
{
    if (m_state->input != nullptr) {
        ibus_proxy_destroy(IBUS_PROXY(m_state->input));
        g_object_unref(m_state->input);
    }
    if (m_state->bus != nullptr) {
        g_object_unref(m_state->bus);
    }
    if (m_state->context != nullptr) {
        while (g_main_context_iteration(m_state->context, FALSE)) {
        }
        g_main_context_unref(m_state->context);
    }
}

namespace {

void OnCommitText(IBusInputContext*, IBusText* text, gpointer self)
{
    static_cast<CIbusInputContext::CHandlers*>(self)->commit(TextOf(text));
}

void OnUpdatePreeditText(IBusInputContext*, IBusText* text, guint, gboolean visible, gpointer self)
{
    static_cast<CIbusInputContext::CHandlers*>(self)->composition(visible ? TextOf(text) : std::u16string());
}

void OnHidePreeditText(IBusInputContext*, gpointer self)
{
    static_cast<CIbusInputContext::CHandlers*>(self)->composition(std::u16string());
}

void OnForwardKeyEvent(IBusInputContext*, guint, guint, guint modifiers, gpointer forwarded)
{
    if ((modifiers & IBUS_RELEASE_MASK) == 0) {
        *static_cast<bool*>(forwarded) = true;
    }
}

// The engine's Hangul mode, from its "InputMode" property.
constexpr const char* kInputModeProperty = "InputMode";

void ReadHangulMode(IBusProperty* property, std::optional<bool>* mode)
{
    const gchar* key = property != nullptr ? ibus_property_get_key(property) : nullptr;
    if (key != nullptr && std::string_view(key) == kInputModeProperty) {
        *mode = ibus_property_get_state(property) == PROP_STATE_CHECKED;
    }
}

void OnRegisterProperties(IBusInputContext*, IBusPropList* properties, gpointer mode)
{
    for (guint i = 0; properties != nullptr; ++i) {
        IBusProperty* property = ibus_prop_list_get(properties, i);
        if (property == nullptr) {
            break;
        }
        ReadHangulMode(property, static_cast<std::optional<bool>*>(mode));
    }
}

void OnUpdateProperty(IBusInputContext*, IBusProperty* property, gpointer mode)
{
    ReadHangulMode(property, static_cast<std::optional<bool>*>(mode));
}

template <typename Handler>
void ConnectSignal(IBusInputContext* input, const char* name, Handler handler, gpointer data)
{
    g_signal_connect(input, name, reinterpret_cast<GCallback>(handler), data);
}

} // namespace

bool CIbusInputContext::Connect()
{
    ibus_init();
    m_state->context = g_main_context_new();
    // The bus and the context deliver their signals where they were made.
    g_main_context_push_thread_default(m_state->context);
    m_state->bus = ibus_bus_new();
    if (m_state->bus != nullptr && ibus_bus_is_connected(m_state->bus)) {
        m_state->input = ibus_bus_create_input_context(m_state->bus, "orivo");
    }
    g_main_context_pop_thread_default(m_state->context);
    if (m_state->input == nullptr) {
        return false;
    }
    m_state->path = g_dbus_proxy_get_object_path(G_DBUS_PROXY(m_state->input));
    // With IBUS_CAP_PROPERTY the engine's properties come to the context, not to a panel.
    ibus_input_context_set_capabilities(m_state->input,
                                        IBUS_CAP_PREEDIT_TEXT | IBUS_CAP_FOCUS | IBUS_CAP_PROPERTY);
    ConnectSignal(m_state->input, "commit-text", &OnCommitText, &m_handlers);
    ConnectSignal(m_state->input, "update-preedit-text", &OnUpdatePreeditText, &m_handlers);
    ConnectSignal(m_state->input, "hide-preedit-text", &OnHidePreeditText, &m_handlers);
    ConnectSignal(m_state->input, "forward-key-event", &OnForwardKeyEvent, &m_state->forwarded);
    ConnectSignal(m_state->input, "register-properties", &OnRegisterProperties, &m_state->hangulMode);
    ConnectSignal(m_state->input, "update-property", &OnUpdateProperty, &m_state->hangulMode);
    return true;
}

bool CIbusInputContext::IsConnected() const
{
    return m_state->input != nullptr;
}

bool CIbusInputContext::ProcessKey(unsigned keysym, unsigned keycode, unsigned state, bool pressed)
{
    if (m_state->input == nullptr) {
        return false;
    }
    if (pressed) {
        // The daemon answers a context without its focus with "not taken" and leaves the engine
        // out: the first key after the window was focused would reach the window raw.
        gchar* focused = ibus_bus_current_input_context(m_state->bus);
        if (focused == nullptr || m_state->path != focused) {
            ibus_input_context_focus_in(m_state->input);
        }
        g_free(focused);
    }
    guint modifiers = state & kModifierBits;
    if (!pressed) {
        modifiers |= IBUS_RELEASE_MASK;
    }
    m_state->forwarded = false;
    // Waits for the answer however long the engine takes (ibus's own limit is 25 s).
    const bool taken =
        ibus_input_context_process_key_event(m_state->input, keysym, keycode, modifiers) != FALSE;
    // The signals sent while the engine took the key came before its answer.
    Dispatch();
    return taken && !std::exchange(m_state->forwarded, false);
}

void CIbusInputContext::Reset()
{
    if (m_state->input != nullptr) {
        ibus_input_context_reset(m_state->input);
    }
}

void CIbusInputContext::TakeFocus()
{
    if (m_state->input != nullptr) {
        ibus_input_context_focus_in(m_state->input);
    }
}

void CIbusInputContext::LoseFocus()
{
    if (m_state->input != nullptr) {
        ibus_input_context_focus_out(m_state->input);
    }
}

void CIbusInputContext::Dispatch()
{
    if (m_state->context != nullptr) {
        while (g_main_context_iteration(m_state->context, FALSE)) {
        }
    }
}

std::optional<bool> CIbusInputContext::GetHangulMode() const
{
    return m_state->hangulMode;
}

void CIbusInputContext::SwitchHangulMode()
{
    if (m_state->input != nullptr) {
        ibus_input_context_property_activate(m_state->input, kInputModeProperty, PROP_STATE_CHECKED);
        // The engine switches before it takes the next key; its word on it may come later.
        if (m_state->hangulMode) {
            m_state->hangulMode = !*m_state->hangulMode;
        }
    }
}

} // namespace platform
