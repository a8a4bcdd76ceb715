/*
 * Registers a builder that assembles one notice view as a small object tree: a root carrying
 * ItemNotification, with a background image and a text as its two children. The builder hands back
 * the root, from which the view component can be fetched.
 */
#include "game/ui/notices/NoticeTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/notices/ItemNotification.h"

namespace game {

namespace {
constexpr int kFontSize = 46;
constexpr engine::Color kBackground{0.10f, 0.11f, 0.14f, 0.92f};
}  // namespace

void RegisterNoticeTemplates() {
  // The lambda captures nothing, so it stays valid after this function has returned.
  engine::Resources::RegisterTemplate("ItemNotification", [](engine::Transform* parent) {
    using engine::GameObject;
    using engine::RectTransform;
    GameObject* root = GameObject::CreateWith<RectTransform>("ItemNotification", parent);
    auto* view = root->AddComponent<ItemNotification>();

    GameObject* bg = GameObject::CreateWith<RectTransform>("bg", &root->transform());
    auto* image = bg->AddComponent<engine::Image>();
    image->color = kBackground;
    // The view is given its parts directly, here and for the text below; a part left unassigned
    // would stay unknown to it.
    view->bg = image;

    GameObject* txt = GameObject::CreateWith<RectTransform>("txtContent", &root->transform());
    auto* text = txt->AddComponent<engine::Text>();
    text->SetFontSize(kFontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->color = engine::Color::White();
    view->txtContent = text;
    return root;
  });
}

}  // namespace game
