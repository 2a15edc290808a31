/*
 * Gives empty bodies to five asset generators; each takes an Output and produces nothing.
 */
#include "families.h"
namespace art {
void make_effects(Output&) {}
void make_title(Output&) {}
void make_tips(Output&) {}
void make_music(Output&) {}
void make_sample_media(Output&) {}
}
